package kiln.bridge;

import java.lang.invoke.MethodType;
import java.lang.reflect.Executable;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.List;

/** Finds classes and their public members by name, for the native side. */
final class Members {
    private static final String CONSTRUCTOR = "<init>";
    private static final List<Class<?>> WIDENING = List.of(int.class, long.class, float.class, double.class);

    // What it costs to pass an argument for a parameter.
    private static final int AS_IT_IS = 0;
    private static final int BOXED = 1;
    private static final int UNBOXED = 1;
    private static final int WIDENED = 2;
    private static final int BOXED_AS_SUPERTYPE = 3;
    private static final int NARROWED = 4;
    private static final int IMPOSSIBLE = 1 << 16;

    private Members() {}

    static Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name);
    }

    static Object readStatic(Class<?> owner, String name) throws ReflectiveOperationException {
        return owner.getField(name).get(null);
    }

    static Object read(Object owner, String name) throws ReflectiveOperationException {
        return owner.getClass().getField(name).get(owner);
    }

    /** The overload that fits best. A null among the argument types stands for a null of no particular class. */
    static Executable resolve(Class<?> owner, String name, boolean onClass, Class<?>[] arguments)
            throws NoSuchMethodException {
        Executable[] candidates = onClass && name.equals(CONSTRUCTOR) ? owner.getConstructors() : owner.getMethods();
        Executable best = null;
        int bestCost = IMPOSSIBLE;
        for (Executable candidate : candidates) {
            if (candidate instanceof Method && !isCalled(candidate, name, onClass)) continue;
            int cost = cost(arguments, candidate.getParameterTypes());
            if (cost < bestCost || (cost == bestCost && best != null && isMoreSpecific(candidate, best))) {
                best = candidate;
                bestCost = cost;
            }
        }
        if (best == null) throw new NoSuchMethodException(owner.getName() + "." + name + Arrays.toString(arguments));
        // A null of no particular class fits many parameters alike; guessing among them would call the wrong one.
        for (Executable rival : candidates) {
            if (rival == best || (rival instanceof Method && !isCalled(rival, name, onClass))) continue;
            if (cost(arguments, rival.getParameterTypes()) != bestCost) continue;
            if (!isMoreSpecific(best, rival) || differsWhereNull(arguments, best, rival)) {
                throw new NoSuchMethodException("ambiguous: " + owner.getName() + "." + name
                        + Arrays.toString(arguments) + " fits " + best + " and " + rival);
            }
        }
        return best;
    }

    /** One descriptor letter for each parameter, then one for the result; "L" for every reference. */
    static String shapeOf(Executable member) {
        StringBuilder shape = new StringBuilder();
        for (Class<?> parameter : member.getParameterTypes()) shape.append(letterOf(parameter));
        return shape.append(member instanceof Method method ? letterOf(method.getReturnType()) : 'L').toString();
    }

    private static char letterOf(Class<?> type) {
        return type.isPrimitive() ? type.descriptorString().charAt(0) : 'L';
    }

    private static boolean isCalled(Executable method, String name, boolean onClass) {
        return method.getName().equals(name) && Modifier.isStatic(method.getModifiers()) == onClass;
    }

    private static int cost(Class<?>[] arguments, Class<?>[] parameters) {
        if (arguments.length != parameters.length) return IMPOSSIBLE;
        int sum = 0;
        for (int i = 0; i < arguments.length; ++i) sum += cost(arguments[i], parameters[i]);
        return sum;
    }

    private static int cost(Class<?> argument, Class<?> parameter) {
        if (argument == null) return parameter.isPrimitive() ? IMPOSSIBLE : AS_IT_IS;
        if (parameter.isAssignableFrom(argument)) return AS_IT_IS;
        if (!argument.isPrimitive()) {
            // A box stands for its primitive, where no parameter takes it as it is.
            Class<?> unboxed = MethodType.methodType(argument).unwrap().returnType();
            if (!unboxed.isPrimitive() || !parameter.isPrimitive()) return IMPOSSIBLE;
            return parameter == unboxed ? UNBOXED : IMPOSSIBLE;
        }

        Class<?> box = MethodType.methodType(argument).wrap().returnType();
        if (parameter == box) return BOXED;
        if (widens(argument, parameter)) return WIDENED;
        if (parameter.isAssignableFrom(box)) return BOXED_AS_SUPERTYPE;
        // Scripts have no floats of their own.
        return argument == double.class && parameter == float.class ? NARROWED : IMPOSSIBLE;
    }

    private static boolean widens(Class<?> from, Class<?> to) {
        return WIDENING.contains(from) && WIDENING.indexOf(from) < WIDENING.indexOf(to);
    }

    private static boolean differsWhereNull(Class<?>[] arguments, Executable one, Executable other) {
        Class<?>[] own = one.getParameterTypes();
        Class<?>[] theirs = other.getParameterTypes();
        for (int i = 0; i < arguments.length; ++i) {
            if (arguments[i] == null && own[i] != theirs[i]) return true;
        }
        return false;
    }

    private static boolean isMoreSpecific(Executable candidate, Executable rival) {
        Class<?>[] own = candidate.getParameterTypes();
        Class<?>[] theirs = rival.getParameterTypes();
        for (int i = 0; i < own.length; ++i) {
            if (!theirs[i].isAssignableFrom(own[i]) && !widens(own[i], theirs[i])) return false;
        }
        return true;
    }
}
