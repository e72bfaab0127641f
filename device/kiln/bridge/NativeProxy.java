package kiln.bridge;

import java.lang.ref.Cleaner;
import java.lang.ref.Reference;
import java.lang.reflect.Array;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Hands the calls of an interface to native handlers, which it owns. */
final class NativeProxy implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();

    private final long handlers;

    private NativeProxy(long handlers) {
        this.handlers = handlers;
    }

    /** Takes the handlers over, unless it throws. */
    static Object create(Class<?> face, long handlers) {
        NativeProxy handler = new NativeProxy(handlers);
        Object proxy = Proxy.newProxyInstance(NativeProxy.class.getClassLoader(), new Class<?>[] {face}, handler);
        CLEANER.register(handler, () -> release(handlers));
        return proxy;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) {
        if (method.getDeclaringClass() == Object.class) {
            return switch (method.getName()) {
                case "equals" -> proxy == arguments[0];
                case "hashCode" -> System.identityHashCode(proxy);
                default -> "native " + proxy.getClass().getInterfaces()[0].getName();
            };
        }
        try {
            Object result = dispatch(handlers, method.getName(), arguments);
            return result != null ? result : zeroOf(method.getReturnType());
        } finally {
            Reference.reachabilityFence(this);
        }
    }

    private static Object zeroOf(Class<?> type) {
        return type == void.class ? null : Array.get(Array.newInstance(type, 1), 0);
    }

    private static native Object dispatch(long handlers, String method, Object[] arguments);

    private static native void release(long handlers);
}
