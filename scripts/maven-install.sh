#!/usr/bin/env bash
# Installs the packaged jars into the local Maven repository (~/.m2/repository, or the
# repository that MAVEN_REPO_LOCAL names): lyrebridge with its javadoc, and lyrebridge-fmodsim.
# It uses Debian's Maven and the install plugin Debian packages (libmaven-install-plugin-java),
# read from Debian's own Maven repository folder, so it needs no network.
#
#   scripts/maven-install.sh PACKAGE_DIR
set -euo pipefail
package=$(cd "$1" && pwd)
version=$(sed -n 's:.*<version>\(.*\)</version>.*:\1:p' "$package"/lyrebridge-*.pom | head -1)
settings=$(mktemp)
trap 'rm -f "$settings"' EXIT
cat >"$settings" <<XML
<settings>
  <mirrors>
    <mirror><id>debian</id><mirrorOf>*</mirrorOf><url>file:///usr/share/maven-repo</url></mirror>
  </mirrors>
</settings>
XML
repo=()
[[ -z ${MAVEN_REPO_LOCAL:-} ]] || repo=(-Dmaven.repo.local="$MAVEN_REPO_LOCAL")
goal=org.apache.maven.plugins:maven-install-plugin:3.1.0:install-file
mvn -q -s "$settings" "${repo[@]}" "$goal" -Dfile="$package/lyrebridge-$version.jar" \
  -DpomFile="$package/lyrebridge-$version.pom" -Djavadoc="$package/lyrebridge-$version-javadoc.jar"
mvn -q -s "$settings" "${repo[@]}" "$goal" -Dfile="$package/lyrebridge-fmodsim-$version.jar" \
  -DpomFile="$package/lyrebridge-fmodsim-$version.pom"
echo "installed lyrebridge $version and lyrebridge-fmodsim $version as Maven artifacts of group lyrebridge"
