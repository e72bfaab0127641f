package kiln.sdk;

import java.lang.reflect.Array;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * What the SDK stand-ins share. Every call is recorded. A call is answered by what a test scripted for its method, else
 * by the stand-in's own behaviour (see {@link Behaviours}), else with zero or null. Answers that come later come on
 * the SDK's own thread, as a phone's would.
 */
public final class StandIn {
    /** Answers a call, given its arguments. */
    public interface Answer {
        Object answer(Object[] arguments) throws Exception;
    }

    private record Call(String owner, String method, Object[] arguments) {
        @Override
        public String toString() {
            StringBuilder text = new StringBuilder(method).append('(');
            for (int i = 0; i < arguments.length; ++i) {
                if (i > 0) text.append(", ");
                text.append(describe(arguments[i]));
            }
            return text.append(')').toString();
        }
    }

    private static final List<Call> CALLS = new ArrayList<>();
    private static final Map<String, Answer> SCRIPTED = new HashMap<>();
    private static final ExecutorService SDK_THREAD = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "ZephSdkThread");
        thread.setDaemon(true);
        return thread;
    });

    private StandIn() {}

    /** What every stand-in method does. The owner is a class's name, the method's name "&lt;init&gt;" for a constructor. */
    public static Object call(String owner, String method, Class<?> result, Object... arguments) {
        Answer answer;
        synchronized (StandIn.class) {
            CALLS.add(new Call(owner, method, arguments.clone()));
            answer = SCRIPTED.get(method);
        }
        if (answer == null) answer = Behaviours.of(owner + "." + method);
        if (answer == null) return zeroOf(result);
        try {
            Object value = answer.answer(arguments);
            return value != null || !result.isPrimitive() ? value : zeroOf(result);
        } catch (RuntimeException failure) {
            throw failure;
        } catch (Exception failure) {
            throw new IllegalStateException(failure);
        }
    }

    /** Runs the work on the SDK's own thread, after what it was given before. */
    public static void later(Runnable work) {
        SDK_THREAD.execute(work);
    }

    // For tests.

    /** Each call so far, oldest first, as "method(argument, ...)". */
    public static synchronized String[] calls() {
        return CALLS.stream().map(Call::toString).toArray(String[]::new);
    }

    public static synchronized int count(String method) {
        return (int) CALLS.stream().filter(call -> call.method.equals(method)).count();
    }

    /** An argument of the latest call of the method, such as the listener that it was handed. */
    public static synchronized Object argument(String method, int index) {
        for (int i = CALLS.size() - 1; i >= 0; --i) {
            if (CALLS.get(i).method.equals(method)) return CALLS.get(i).arguments[index];
        }
        throw new IllegalArgumentException(method + " was not called");
    }

    /** From now on the method answers with this value, whatever the stand-in would do. */
    public static synchronized void answer(String method, Object value) {
        SCRIPTED.put(method, arguments -> value);
    }

    public static synchronized void answerWith(String method, Answer answer) {
        SCRIPTED.put(method, answer);
    }

    public static synchronized void reset() {
        CALLS.clear();
        SCRIPTED.clear();
    }

    /** Waits until the SDK's thread has done what it was given so far. */
    public static void settle() throws InterruptedException, ExecutionException {
        SDK_THREAD.submit(() -> {}).get();
    }

    /** Calls a listener's method on a Java thread of its own, as the SDK does, and waits for it. */
    public static void fire(Object listener, String method, Object[] arguments) throws Throwable {
        Method target = find(listener.getClass(), method, arguments.length);
        Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                target.invoke(listener, arguments);
            } catch (InvocationTargetException thrown) {
                failure[0] = thrown.getCause();
            } catch (ReflectiveOperationException | RuntimeException thrown) {
                failure[0] = thrown;
            }
        }, "ZephSdkCallback");
        thread.start();
        thread.join();
        if (failure[0] != null) throw failure[0];
    }

    private static Method find(Class<?> owner, String name, int count) throws NoSuchMethodException {
        for (Method method : owner.getMethods()) {
            if (method.getName().equals(name) && method.getParameterCount() == count) {
                method.setAccessible(true);
                return method;
            }
        }
        throw new NoSuchMethodException(owner.getName() + "." + name + " with " + count + " arguments");
    }

    private static Object zeroOf(Class<?> type) {
        return type.isPrimitive() && type != void.class ? Array.get(Array.newInstance(type, 1), 0) : null;
    }

    private static String describe(Object argument) {
        if (argument instanceof Object[] array) return Arrays.toString(array);
        if (argument instanceof int[] array) return Arrays.toString(array);
        if (argument instanceof byte[] array) return array.length + " bytes";
        return String.valueOf(argument);
    }
}
