package fmod;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.net.URL;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Locale;
import java.util.Set;

/**
 * Finds and loads the native libraries that {@link quillonJNI} needs: FMOD's Core and Studio
 * libraries first, so that the bridge's own dependency on them resolves, then the bridge that
 * matches the running VM ({@code lyrebridge64} or {@code lyrebridge32}). A program never needs to
 * call it: {@code quillonJNI} does when it is first used.
 *
 * <p>The bridge is taken from {@code java.library.path} when a folder there holds it, and
 * otherwise from this jar, under {@code fmod/natives/<os>-<arch>/}, extracted into a cache folder
 * of its own version ({@value #CACHE_PROPERTY}, by default {@code ~/.cache/lyrebridge} on Linux
 * and {@code %LOCALAPPDATA%\lyrebridge\cache} on Windows). Several VMs may start at once: each
 * writes a private copy and moves it into place in one step, and a copy already there is used
 * only when it holds exactly the jar's bytes.
 *
 * <p>FMOD's libraries are not part of this library. Each is looked for, in this order, in the
 * folder named by the system property {@value #FMOD_PATH_PROPERTY}, in the folders of {@code
 * java.library.path}, and on the class path under the same {@code fmod/natives/<os>-<arch>/}
 * (a jar of the program's own may carry them there, as the simulated engine's jar does). When
 * none holds it, the operating system's own search for the bridge's dependencies applies
 * ({@code LD_LIBRARY_PATH} and the system's library folders on Linux, {@code PATH} on Windows);
 * when that fails too, the error names the library that is missing. On Windows the WebRTC DLL
 * that the bridge imports is looked for the same way.
 */
public final class NativeLoader {
  /** System property: a folder that holds FMOD's libraries (and, on Windows, the WebRTC DLL). */
  public static final String FMOD_PATH_PROPERTY = "lyrebridge.fmod.path";

  /** System property: the folder under which natives from the jar are extracted. */
  public static final String CACHE_PROPERTY = "lyrebridge.cache.dir";

  /** Where natives sit on the class path, followed by the platform's folder name. */
  static final String RESOURCE_ROOT = "fmod/natives/";

  private static final Set<String> loaded = new HashSet<>();
  private static final List<String> leftToTheSystem = new ArrayList<>();
  private static boolean engineLoaded;

  private NativeLoader() {}

  /** Loads FMOD's libraries and then the bridge, once. Called by {@link quillonJNI}. */
  static synchronized void loadBridge() {
    loadEngine();
    Platform platform = Platform.current();
    String bridge = platform.bridgeFileName();
    try {
      load(bridge, platform, true);
    } catch (UnsatisfiedLinkError e) {
      throw explained(e, platform);
    }
  }

  /**
   * Loads FMOD's Core and Studio libraries (and, on Windows, the WebRTC DLL) where this class
   * can find them; those it cannot find are left to the operating system's search. Code that
   * links FMOD itself, such as the simulated engine's control class, calls it before loading its
   * own library.
   */
  public static synchronized void loadEngine() {
    if (engineLoaded) return;
    Platform platform = Platform.current();
    for (String dependency : platform.dependencyFileNames()) {
      if (!load(dependency, platform, false)) leftToTheSystem.add(dependency);
    }
    engineLoaded = true;
  }

  /**
   * Loads a library of this project by its name without prefix or suffix ({@code "fmodsim"}):
   * from {@code java.library.path} when a folder there holds it, else from the class path.
   *
   * @throws UnsatisfiedLinkError when neither holds it, naming the platform
   */
  public static synchronized void loadLibrary(String name) {
    Platform platform = Platform.current();
    load(System.mapLibraryName(name), platform, true);
  }

  /**
   * Loads one file. `required`: a library of this project, which must be found here; otherwise
   * a dependency, which the operating system may still find when the bridge is loaded.
   */
  private static boolean load(String fileName, Platform platform, boolean required) {
    if (loaded.contains(fileName)) return true;
    Path path = locate(fileName, platform, required);
    if (path == null) return false;
    try {
      System.load(path.toAbsolutePath().toString());
    } catch (UnsatisfiedLinkError e) {
      // FMOD's libraries define no natives: one that a class loader of another copy of this
      // class has loaded is in the process all the same, and the bridge links to it.
      boolean elsewhere = String.valueOf(e.getMessage()).contains("another classloader");
      if (required || !elsewhere) throw e;
    }
    loaded.add(fileName);
    return true;
  }

  private static Path locate(String fileName, Platform platform, boolean required) {
    if (!required) {
      String folder = System.getProperty(FMOD_PATH_PROPERTY);
      if (folder != null && !folder.isEmpty()) {
        Path path = Path.of(folder, fileName);
        if (!Files.isRegularFile(path)) {
          throw new UnsatisfiedLinkError(fileName + " is not in " + folder + " (system property "
              + FMOD_PATH_PROPERTY + ")");
        }
        return path;
      }
    }
    for (String folder : System.getProperty("java.library.path", "").split(File.pathSeparator)) {
      if (folder.isEmpty()) continue;
      Path path = Path.of(folder, fileName);
      if (Files.isRegularFile(path)) return path;
    }
    URL resource = resource(platform.folder(), fileName);
    if (resource != null) return extract(resource, platform, fileName);
    if (!required) return null;
    throw new UnsatisfiedLinkError(fileName + ": no native library for " + platform.describe()
        + " (" + platform.folder() + ") in java.library.path or on the class path; the class "
        + "path holds the bridge for " + describe(platformsWithBridge()));
  }

  private static URL resource(String platformFolder, String fileName) {
    ClassLoader loader = NativeLoader.class.getClassLoader();
    String name = RESOURCE_ROOT + platformFolder + "/" + fileName;
    return loader != null ? loader.getResource(name) : ClassLoader.getSystemResource(name);
  }

  /** The platforms for which the class path holds a bridge. */
  static List<String> platformsWithBridge() {
    List<String> holding = new ArrayList<>();
    for (String folder : Platform.KNOWN) {
      String suffix = folder.startsWith("windows") ? ".dll" : ".so";
      String prefix = folder.startsWith("windows") ? "" : "lib";
      String bits = folder.endsWith("x86-64") ? "64" : "32";
      if (resource(folder, prefix + "lyrebridge" + bits + suffix) != null) holding.add(folder);
    }
    return holding;
  }

  /**
   * The resource as a file in the cache folder of this version, written there unless a file
   * with exactly its bytes is there already. Another VM may be doing the same at this moment:
   * each writes a private copy under its own name, then moves it into place in one step.
   */
  private static Path extract(URL resource, Platform platform, String fileName) {
    try {
      byte[] content;
      try (InputStream in = resource.openStream()) {
        content = in.readAllBytes();
      }
      Path folder = cacheFolder().resolve(version()).resolve(platform.folder());
      Path target = folder.resolve(fileName);
      if (holds(target, content)) return target;
      Files.createDirectories(folder);
      // A private folder keeps the file's own name, which Windows matches imports against.
      Path privateFolder = Files.createTempDirectory(folder, ".extract-");
      Path copy = privateFolder.resolve(fileName);
      Files.write(copy, content);
      try {
        Files.move(copy, target, StandardCopyOption.ATOMIC_MOVE);
      } catch (IOException moveFailed) {
        // Windows refuses to replace a library another VM has loaded: use that one when it is
        // the same, this VM's own copy otherwise.
        if (!holds(target, content)) {
          copy.toFile().deleteOnExit();
          privateFolder.toFile().deleteOnExit();
          return copy;
        }
      }
      Files.deleteIfExists(copy);
      Files.deleteIfExists(privateFolder);
      return target;
    } catch (IOException e) {
      throw new UncheckedIOException("cannot extract " + fileName + " for " + platform.describe()
          + " into the cache folder (system property " + CACHE_PROPERTY + ")", e);
    }
  }

  private static String describe(List<String> platforms) {
    return platforms.isEmpty() ? "no platform" : String.join(", ", platforms);
  }

  private static boolean holds(Path file, byte[] content) throws IOException {
    return Files.isRegularFile(file) && Files.size(file) == content.length
        && Arrays.equals(Files.readAllBytes(file), content);
  }

  private static Path cacheFolder() {
    String chosen = System.getProperty(CACHE_PROPERTY);
    if (chosen != null && !chosen.isEmpty()) return Path.of(chosen);
    String localAppData = System.getenv("LOCALAPPDATA");
    if (Platform.current().windows && localAppData != null) {
      return Path.of(localAppData, "lyrebridge", "cache");
    }
    String xdg = System.getenv("XDG_CACHE_HOME");
    if (xdg != null && !xdg.isEmpty()) return Path.of(xdg, "lyrebridge");
    String home = System.getProperty("user.home");
    if (home != null && !home.isEmpty() && !home.equals("?")) {
      return Path.of(home, ".cache", "lyrebridge");
    }
    return Path.of(System.getProperty("java.io.tmpdir"), "lyrebridge-" + System.getProperty("user.name"));
  }

  /** This library's version as the jar's manifest states it; "dev" for an unpackaged build. */
  static String version() {
    String version = NativeLoader.class.getPackage().getImplementationVersion();
    return version != null ? version : "dev";
  }

  /**
   * A failed bridge load, said plainly when the cause is a library that the bridge needs and the
   * system could not find.
   */
  private static UnsatisfiedLinkError explained(UnsatisfiedLinkError e, Platform platform) {
    String message = String.valueOf(e.getMessage());
    String reported = null;
    for (String dependency : leftToTheSystem) {
      if (message.contains(dependency)) reported = dependency;
    }
    String plain;
    if (reported != null) {
      plain = platform.describeDependency(reported) + " (" + reported + ") was not found. "
          + "lyrebridge looks for " + String.join(", ", platform.dependencyFileNames())
          + " in the folder named by -D" + FMOD_PATH_PROPERTY + "=<folder>, on "
          + "java.library.path and on the class path, then leaves them to the system's library "
          + "path";
    } else if (message.contains(Platform.LINUX_WEBRTC)) {
      plain = "WebRTC audio processing (" + Platform.LINUX_WEBRTC + ") was not found: install "
          + "it from the system's packages (on Debian: libwebrtc-audio-processing1)";
    } else {
      return e;
    }
    UnsatisfiedLinkError explained = new UnsatisfiedLinkError(plain);
    explained.initCause(e);
    return explained;
  }

  /** The running VM's operating system and processor, as the folders of the jar name them. */
  static final class Platform {
    static final List<String> KNOWN =
        List.of("linux-x86-64", "linux-x86", "windows-x86-64", "windows-x86");
    static final String LINUX_WEBRTC = "libwebrtc_audio_processing.so.1";
    static final String WINDOWS_WEBRTC = "libwebrtc_audio_processing-1.dll";

    final String osName;
    final String osArch;
    final boolean windows;
    final String os;    // "linux", "windows", or null when unsupported
    final String arch;  // "x86-64", "x86", or null when unsupported

    Platform(String osName, String osArch) {
      this.osName = osName;
      this.osArch = osArch;
      String name = osName.toLowerCase(Locale.ROOT);
      windows = name.startsWith("windows");
      os = windows ? "windows" : name.startsWith("linux") ? "linux" : null;
      arch = switch (osArch.toLowerCase(Locale.ROOT)) {
        case "amd64", "x86_64", "x86-64" -> "x86-64";
        case "x86", "i386", "i486", "i586", "i686" -> "x86";
        default -> null;
      };
    }

    static Platform current() {
      return new Platform(System.getProperty("os.name", "?"), System.getProperty("os.arch", "?"));
    }

    String describe() {
      return osName + " on " + osArch;
    }

    /** The jar's folder for this platform; an error naming it when the library has none. */
    String folder() {
      if (os == null || arch == null) {
        throw new UnsatisfiedLinkError("lyrebridge has no native library for " + describe()
            + "; the class path holds the bridge for " + NativeLoader.describe(platformsWithBridge()));
      }
      return os + "-" + arch;
    }

    String bridgeFileName() {
      folder();  // an unsupported platform is named before anything else is tried
      return System.mapLibraryName("lyrebridge" + (arch.equals("x86-64") ? "64" : "32"));
    }

    /** What the bridge links besides the system's own libraries, in the order to load them. */
    List<String> dependencyFileNames() {
      folder();
      return windows ? List.of("fmod.dll", "fmodstudio.dll", WINDOWS_WEBRTC)
                     : List.of("libfmod.so", "libfmodstudio.so");
    }

    String describeDependency(String fileName) {
      if (fileName.contains("studio")) return "FMOD Studio's library";
      if (fileName.contains("webrtc")) return "WebRTC audio processing";
      return "FMOD Core's library";
    }
  }
}
