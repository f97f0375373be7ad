package demo;

import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.function.Consumer;

/** Things to do at given moments of the conversation, each done once when its time has come. */
final class Script {
  record Action(double atS, String what, Runnable step) {}

  private final List<Action> actions = new ArrayList<>();
  private int next;

  void at(double s, String what, Runnable step) {
    if (next > 0) throw new IllegalStateException("the script has started");
    actions.add(new Action(s, what, step));
    actions.sort(Comparator.comparingDouble(Action::atS));
  }

  /** Does what is due by {@code nowS}, in time order, telling {@code out} about each. */
  void act(double nowS, Consumer<String> out) {
    for (; next < actions.size() && actions.get(next).atS() <= nowS; next++) {
      Action action = actions.get(next);
      out.accept(String.format("%6.2f s  %s", nowS, action.what()));
      action.step().run();
    }
  }
}
