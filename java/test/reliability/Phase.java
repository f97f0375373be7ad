package reliability;

/** Where in the engine's life a sweep runs, and which of the process's systems are gone. */
enum Phase {
  /** No FMOD_System_Create yet: both systems are null. */
  BEFORE_CREATE(true, true, true),
  /** Created and initialised, with live objects of every kind. */
  RUNNING(false, false, false),
  /** The Core system closed and released (twice); the Studio system that owned it lives on. */
  AFTER_RELEASE(false, true, false),
  /** The simulated engine reset under the library: every handle it holds is stale. */
  AFTER_RESET(false, true, true);

  private final boolean globalsNull;
  private final boolean coreDead;
  private final boolean studioDead;

  Phase(boolean globalsNull, boolean coreDead, boolean studioDead) {
    this.globalsNull = globalsNull;
    this.coreDead = coreDead;
    this.studioDead = studioDead;
  }

  boolean globalsNull() {
    return globalsNull;
  }

  boolean coreDead() {
    return coreDead;
  }

  boolean studioDead() {
    return studioDead;
  }
}
