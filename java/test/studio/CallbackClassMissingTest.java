package studio;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import fmodsim.Sim;
import java.io.IOException;
import java.io.InputStream;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import org.junit.jupiter.api.Test;
import support.Trace;

/**
 * FMOD_Studio_EventInstance_SetCallback when the callback class cannot be found: the library is
 * loaded here through a class loader that sees fmod.quillonJNI but not the callback class (its
 * own JVM: nothing else loads the library).
 */
class CallbackClassMissingTest {
  /** Defines the fmod.* classes itself, all but the callback class. */
  static final class WithoutCallbackClass extends ClassLoader {
    WithoutCallbackClass() {
      super(ClassLoader.getPlatformClassLoader());
    }

    @Override
    protected Class<?> findClass(String name) throws ClassNotFoundException {
      if (!name.startsWith("fmod.") || name.equals("fmod.fmod.FMOD_STUDIO_EVENT_CALLBACK")) {
        throw new ClassNotFoundException(name);
      }
      String resource = name.replace('.', '/') + ".class";
      try (InputStream in = CallbackClassMissingTest.class.getClassLoader()
          .getResourceAsStream(resource)) {
        if (in == null) throw new ClassNotFoundException(name);
        byte[] bytes = in.readAllBytes();
        return defineClass(name, bytes, 0, bytes.length);
      } catch (IOException e) {
        throw new ClassNotFoundException(name, e);
      }
    }
  }

  @Test
  void javaSeesTheClassLookupErrorAndNothingIsRegistered() throws Exception {
    Class<?> natives = Class.forName("fmod.quillonJNI", true, new WithoutCallbackClass());
    Method setCallback = natives.getMethod("FMOD_Studio_EventInstance_SetCallback", long.class,
        Object.class, int.class);
    Sim.reset();
    long instance = Sim.createObject("eventinstance", 0);
    InvocationTargetException thrown = assertThrows(InvocationTargetException.class,
        () -> setCallback.invoke(null, instance, new Object(), 0x8));
    assertEquals(NoClassDefFoundError.class, thrown.getCause().getClass());
    assertEquals("fmod/fmod/FMOD_STUDIO_EVENT_CALLBACK", thrown.getCause().getMessage());
    Trace.assertNoCalls();
  }
}
