package support;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;

/** A test of the capture path: a fresh simulation with an initialised system, log lines kept. */
public abstract class CaptureCase {
  protected LogLines log;

  @BeforeEach
  void startWithASystem() {
    Capture.system();
    log = new LogLines();
  }

  @AfterEach
  void stopListening() {
    log.close();
  }
}
