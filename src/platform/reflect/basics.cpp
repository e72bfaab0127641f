// Descriptions of the base library's classes, which lies below this one and cannot describe itself.

#include "platform/base/asset.h"
#include "platform/base/clock.h"
#include "platform/base/math/curve.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

/// Scripts destroy scene objects, components and assets. Any other object, such as a manager, ends with its last
/// reference, and its routines and threads count on that.
const Handle<Object>& Destructible(const Handle<Object>& object) {
    // An empty handle, which stands for nil and for an object already destroyed, passes this check
    // without an error. The test has to come first, because the loop below dereferences the
    // handle. Assets need no lookup by name: their class belongs to a library this one can
    // include.
    if (!object || object.As<Asset>()) return object;
    // By name, because the scene lies above this library.
    for (const char* name : {"GameObject", "Component"}) {
        // The lookup may find nothing, since the scene's classes are known only once they are
        // registered. Such a name is passed over, so without either class every live object that
        // is not an asset is refused.
        const TypeInfo* const type = TypeInfo::Find(name);
        // Instances of derived classes pass too: the test registered for a class is a
        // `dynamic_cast`, not a comparison of names.
        if (type && type->IsInstance(*object)) return object;
    }
    // Both callers run this check inside the argument of the destroying call, so the error leaves
    // the object untouched.
    throw ArgumentError("a {0} cannot be destroyed", Value(object).KindName());
}

// Each extension is kept twice: as a static function of `Object`, and as a method of the class its
// first parameter points to, here `Object` again. Having no self type, it gets the object as its
// first argument from `Dealer`, and a `Handle` parameter accepts nil and destroyed objects. An
// ordinary method would have its self resolved by `AddressOfSelf`, which throws for nil. The two
// destroying functions are `Static`, so they are reached through the class and not as methods on
// the object.
void DescribeObject(Class<Object>& type) {
    // Extensions, because these also work on a destroyed object.
    type.Extension("GetInstanceID", [](const Handle<Object>& object) { return object.InstanceId(); })
        .Doc("The object's number, unique while the program runs, which stays after it is destroyed.", {"object"})
        .Extension("GetType", [](const Handle<Object>& object) -> const TypeInfo& { return TypeInfo::Of(object); })
        .Doc("The object's class, a `TypeInfo`.", {"object"})
        .Extension("ToString", [](const Handle<Object>& object) { return object.ToString(); })
        .Doc("The object as a text for a log: its class, or what it says of itself; \"null\" when nil or destroyed.",
             {"object"})
        .Extension("IsNull", [](const Handle<Object>& object) { return !object; })
        .Doc("True for nil and for a destroyed object.", {"object"})
        .Static("Destroy", [](const Handle<Object>& object) { Destroy(Destructible(object)); })
        .Doc(
            "Destroys a scene object, a component or an asset at the end of the frame; any other object throws "
            "`ArgumentError`.",
            {"object"})
        .Static("DestroyImmediate", [](const Handle<Object>& object) { DestroyImmediate(Destructible(object)); })
        .Doc("The same at once.", {"object"});
}

void DescribeAsset(Class<Asset>& type) {
    // A property, not a stored field: scripts read and write the name through this pair, while
    // templates and copies do not carry it by this description.
    type.Property("name", &Asset::Name, &Asset::SetName).Doc("The name it was loaded by, or that was given to it.");
}

// Serves three vector sizes. `V::length()` is a compile-time constant, so `if constexpr` drops the
// branches that name `z` or `w` where the type has no such member; an ordinary `if` would not
// compile for `Vector2`. Each size gets exactly one constructor, because `Constructor` needs its
// argument types spelled out.
template <class V>
void DescribeVector(Class<V>& type) {
    type.StoredField("x", &V::x).Doc("The first number.").StoredField("y", &V::y).Doc("The second number.");
    // Both parameters have a default, so a script that passes only 5 gets (5, 0), and one that
    // passes nothing gets (0, 0).
    if constexpr (V::length() == 2)
        type.template Constructor<float, float>({0, 0}).Doc("The vector of these numbers; missing ones are 0.",
                                                            {"x", "y"});
    // The test is `>=` here because sizes 3 and 4 share this field, while the constructors below
    // need an exact size: `Constructor` builds the vector from precisely the numbers listed.
    if constexpr (V::length() >= 3) type.StoredField("z", &V::z).Doc("The third number.");
    if constexpr (V::length() == 3)
        type.template Constructor<float, float, float>({0, 0, 0}).Doc(
            "The vector of these numbers; missing ones are 0.", {"x", "y", "z"});
    // The field and the constructor can share one branch, since 4 is the largest size described
    // here.
    if constexpr (V::length() == 4)
        type.StoredField("w", &V::w)
            .Doc("The fourth number.")
            .template Constructor<float, float, float, float>({0, 0, 0, 0})
            .Doc("The vector of these numbers; missing ones are 0.", {"x", "y", "z", "w"});
    // Operators are static functions with both operands as parameters, so a number can stand on
    // the left. The two forms of `__mul` are overloads: for `2 * v` the form that wants a vector
    // first does not fit, and the other one is called. Functions such as `Lerp` are wrapped in
    // lambdas because the name serves several types, and a bare name would not say which one is
    // meant. Equality goes through `Approximately`, so results that differ only by rounding can
    // still compare equal.
    type.Property("magnitude", [](const V& v) { return glm::length(v); })
        .Doc("The length.")
        .Property("normalized", [](const V& v) { return Normalized(v); })
        .Doc("The same direction with length 1; zero for a vector too short to have a direction.")
        .StaticProperty("zero", [] { return V(0); })
        .Doc("All numbers 0.")
        .StaticProperty("one", [] { return V(1); })
        .Doc("All numbers 1.")
        .Static("Distance", [](V a, V b) { return glm::distance(a, b); })
        .Doc("The length from `a` to `b`.", {"a", "b"})
        .Static("Dot", [](V a, V b) { return glm::dot(a, b); })
        .Doc("The sum of the products of the numbers.", {"a", "b"})
        .Static("Lerp", [](V a, V b, float t) { return Lerp(a, b, t); })
        .Doc("From `a` at 0 to `b` at 1; `t` is clamped to 0..1.", {"a", "b", "t"})
        .Static("__add", [](V a, V b) { return a + b; })
        .Doc("`a + b`, number by number.", {"a", "b"})
        .Static("__sub", [](V a, V b) { return a - b; })
        .Doc("`a - b`, number by number.", {"a", "b"})
        .Static("__mul", [](V v, float factor) { return v * factor; })
        .Doc("`v * factor`: each number times the factor.", {"v", "factor"})
        .Static("__mul", [](float factor, V v) { return v * factor; })
        .Doc("`factor * v`: each number times the factor.", {"factor", "v"})
        .Static("__div", [](V v, float divisor) { return v / divisor; })
        .Doc("`v / divisor`: each number over the divisor.", {"v", "divisor"})
        .Static("__unm", [](V v) { return -v; })
        .Doc("`-v`: the opposite direction.", {"v"})
        .Static("__eq", [](V a, V b) { return Approximately(a, b); })
        .Doc("`a == b`: true when they lie closer together than 0.00001.", {"a", "b"});
}

// The numbers are those of a unit quaternion: a turn of 90 degrees about y has y = sin 45° ≈
// 0.707, w = cos 45° ≈ 0.707, and x = z = 0. Fields and factory take the numbers as they come and
// do not normalize them, so whoever sets them one by one must keep the length at 1. `Euler` is the
// easier way in.
void DescribeQuaternion(Class<Quaternion>& type) {
    // A factory replaces `Constructor` because the C++ constructor takes `w` first, while scripts
    // pass it last; handing the arguments straight through would shift all four. The defaults
    // follow the script's order, so the 1 belongs to `w`. `__mul` has two forms, told apart by the
    // right operand: a quaternion combines rotations, a `Vector3` is turned.
    type.StoredField("x", &Quaternion::x)
        .Doc("The x of the rotation's axis, times the sine of half its angle.")
        .StoredField("y", &Quaternion::y)
        .Doc("The y of the rotation's axis, times the sine of half its angle.")
        .StoredField("z", &Quaternion::z)
        .Doc("The z of the rotation's axis, times the sine of half its angle.")
        .StoredField("w", &Quaternion::w)
        .Doc("The cosine of half the rotation's angle.")
        .Factory([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }, {0, 0, 0, 1})
        .Doc("A rotation of these four numbers; without them, no rotation.", {"x", "y", "z", "w"})
        .Property("eulerAngles", [](const Quaternion& q) { return ToEuler(q); })
        .Doc("The rotation as angles about x, y and z in degrees, each in 0..360.")
        .StaticProperty("identity", [] { return Quaternion(); })
        .Doc("No rotation.")
        .Static("Euler",
                [](float x, float y, float z) {
                    // The braces gather the degrees into the vector that `FromEuler` takes, so
                    // this form and the one registered below it give the same rotation.
                    return FromEuler({x, y, z});
                })
        .Doc("A rotation by these degrees about z, then x, then y.", {"x", "y", "z"})
        .Static("Euler", &FromEuler)
        .Doc("The same from a `Vector3` of degrees.", {"euler"})
        .Static("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Doc("`a * b`: the rotation `b`, then `a`.", {"a", "b"})
        .Static("__mul", [](Quaternion q, Vector3 v) { return q * v; })
        .Doc("`q * v`: the point `v` turned by `q`.", {"q", "v"});
}

// Shared by `Color` and `Color32`, which name their channels alike but hold them in different
// types. `Channel` is taken from `r`, so the constructor's parameters have the width of the fields
// they fill.
template <class C>
void DescribeChannels(Class<C>& type) {
    using Channel = decltype(C::r);
    type.StoredField("r", &C::r)
        .Doc("Red.")
        .StoredField("g", &C::g)
        .Doc("Green.")
        .StoredField("b", &C::b)
        .Doc("Blue.")
        .StoredField("a", &C::a)
        .Doc("Opacity: 0 is transparent.");
    // Full opacity is read from a default-made colour instead of being written as a number,
    // because it depends on the channel type: 1 where channels run from 0 to 1, but 255 in 8 bits,
    // where a 1 would be nearly transparent.
    type.template Constructor<Channel, Channel, Channel, Channel>({0, 0, 0, C().a})
        .Doc("A colour of these channels; missing ones are 0, and opacity is full.", {"r", "g", "b", "a"});
}

// Builds on the shared channels and adds what `Color32` does not offer to scripts: the named
// colours, `Parse` and `Lerp`.
void DescribeColor(Class<Color>& type) {
    // Works on the same `Class` object, so both parts end up in one description.
    DescribeChannels(type);
    type.StaticProperty("white", &Color::White)
        .Doc("Opaque white.")
        .StaticProperty("black", &Color::Black)
        .Doc("Opaque black.")
        .StaticProperty("clear", &Color::Clear)
        .Doc("Transparent black.")
        .Static("Parse", &Color::Parse)
        .Doc("\"#RGB\", \"#RGBA\", \"#RRGGBB\", \"#RRGGBBAA\", or a common colour's name.", {"html"})
        .Static("Lerp", [](Color a, Color b, float t) { return Lerp(a, b, t); })
        .Doc("From `a` at 0 to `b` at 1, channel by channel; `t` is clamped to 0..1.", {"a", "b", "t"});
}

// The four numbers are the only state. Everything else is computed from them at each read, so it
// cannot fall out of step when a script changes `x` or `width`.
void DescribeRect(Class<Rect>& type) {
    // Writing `x` and writing `xMin` differ. With x = 2 and width = 5, the right edge is at 7:
    // setting `x` to 4 moves the whole rectangle to 4..9, while setting `xMin` to 4 keeps the edge
    // at 7 and leaves a width of 3. `min`, `max`, `size` and `center` have no setter, so they can
    // only be read.
    type.StoredField("x", &Rect::x)
        .Doc("The left edge: the lowest x.")
        .StoredField("y", &Rect::y)
        .Doc("The lowest y.")
        .StoredField("width", &Rect::width)
        .Doc("The size along x.")
        .StoredField("height", &Rect::height)
        .Doc("The size along y.")
        .Constructor<float, float, float, float>({0, 0, 0, 0})
        .Doc("A rectangle of this corner and size; missing numbers are 0.", {"x", "y", "width", "height"})
        .Property("min", &Rect::Min)
        .Doc("The corner with the lowest coordinates, a `Vector2`.")
        .Property("max", &Rect::Max)
        .Doc("The corner with the highest coordinates, a `Vector2`.")
        .Property("size", &Rect::Size)
        .Doc("The width and height, a `Vector2`.")
        .Property("center", &Rect::Center)
        .Doc("The middle, a `Vector2`.")
        .Property(
            "xMin", [](Rect& rect) { return rect.x; }, &Rect::SetXMin)
        .Doc("The lowest x; moving it keeps the other edge, so the width changes.")
        .Property(
            "yMin", [](Rect& rect) { return rect.y; }, &Rect::SetYMin)
        .Doc("The lowest y; moving it keeps the other edge, so the height changes.")
        .Property("xMax", &Rect::XMax, &Rect::SetXMax)
        .Doc("The highest x; moving it changes the width.")
        .Property("yMax", &Rect::YMax, &Rect::SetYMax)
        .Doc("The highest y; moving it changes the height.")
        .Method("Contains", &Rect::Contains)
        .Doc("Whether the point lies inside: the lowest edges count, the highest do not.", {"p"});
}

void DescribeKeyframe(Class<Keyframe>& type) {
    // The constructor has four parameters but two defaults, and defaults belong to the last
    // parameters, so they cover the tangents; time and value have none. The weights are not among
    // the arguments: they start as `Keyframe` itself sets them, and a script changes them through
    // their fields.
    type.StoredField("time", &Keyframe::time)
        .Doc("Where on the curve's time the key stands.")
        .StoredField("value", &Keyframe::value)
        .Doc("The curve's value there.")
        .StoredField("inTangent", &Keyframe::inTangent)
        .Doc("The slope as the curve arrives at the key.")
        .StoredField("outTangent", &Keyframe::outTangent)
        .Doc("The slope as the curve leaves the key.")
        .StoredField("inWeight", &Keyframe::inWeight)
        .Doc("The share of the segment before the key over which `inTangent` pulls.")
        .StoredField("outWeight", &Keyframe::outWeight)
        .Doc("The share of the segment after the key over which `outTangent` pulls.")
        .Constructor<float, float, float, float>({0, 0})
        .Doc("A key at that time and value; the tangents are 0 unless given, which makes it flat there.",
             {"time", "value", "inTangent", "outTangent"});
}

void DescribeCurve(Class<Curve>& type) {
    // `AfterLoad` sorts once the keys have been read or copied, so content may list them in any
    // order. It comes after the `Doc` of `keys`, because `Doc` explains whatever was described
    // last. `Linear` and `EaseInOut` have no defaults.
    type.StoredField("keys", &Curve::keys)
        .Doc("The `Keyframe`s, in order of time.")
        .AfterLoad(&Curve::Sort)
        .Constructor<>()
        .Doc("A curve without keys, which is 0 throughout.")
        .Static("Linear", &Curve::Linear)
        .Doc("A straight line from one point to the other.", {"startTime", "startValue", "endTime", "endValue"})
        .Static("EaseInOut", &Curve::EaseInOut)
        .Doc("A curve from one point to the other that starts and ends flat.",
             {"startTime", "startValue", "endTime", "endValue"})
        .Method("AddKey", &Curve::AddKey)
        .Doc("Inserts the key in its place.", {"key"})
        .Method("Evaluate", &Curve::Evaluate)
        .Doc("0 without keys.", {"time"});
}

void DescribeTime(Class<Time>& type) {
    // Every entry is static, so scripts use the class itself and need no instance. The getters run
    // at each read, and nothing is kept in the description. Only `timeScale` has a setter;
    // assigning to another entry throws.
    type.StaticProperty("time", &Time::Now)
        .Doc("Game time, which follows the time scale.")
        .StaticProperty("deltaTime", &Time::Delta)
        .Doc("The game time that this frame stands for, in seconds; 0 while the time scale is 0.")
        .StaticProperty("unscaledTime", &Time::Unscaled)
        .Doc("The seconds since start-up at the start of this frame, which ignore the time scale.")
        .StaticProperty("unscaledDeltaTime", &Time::UnscaledDelta)
        .Doc("The seconds since the last frame, whatever the time scale.")
        .StaticProperty("realTime", &Time::Real)
        .Doc("The seconds since start-up now, moving on within a frame; for any thread.")
        .StaticProperty("frameCount", &Time::FrameCount)
        .Doc("The number of frames begun since start-up.")
        .StaticProperty("timeScale", &Time::Scale, &Time::SetScale)
        .Doc("How fast game time runs: 1 for real time, 0 stands still; a negative scale counts as 0.");
}

void DescribeDateTime(Class<DateTime>& type) {
    // `Field`, not `StoredField`: scripts can read and write the number, but templates do not hold
    // it. `Now` and `UtcNow` are getters that make a new reading at each access, so a script that
    // needs one consistent moment should keep the value.
    type.Field("milliseconds", &DateTime::milliseconds)
        .Doc("Since that clock showed the start of 1970.")
        .Constructor<int64_t>({0})
        .Doc("The reading this many milliseconds after the start of 1970; 0 without one.", {"milliseconds"})
        .StaticProperty("Now", &DateTime::Local)
        .Doc("The wall clock now, in the machine's time zone.")
        .StaticProperty("UtcNow", &DateTime::Utc)
        .Doc("The wall clock now, in UTC.")
        .Method("ToString", &DateTime::ToString)
        .Doc(
            "The pattern's letters are yyyy yy, M to MMMM, d to dddd, H HH, h hh, m mm, s ss, f to fffffff and tt. "
            "Other characters, and those in quotes or after a backslash, stand for themselves.",
            {"pattern"});
}

}  // namespace

// `Object` is registered without a base and without a way to create it, since it is the root that
// other object classes fall back to.
KILN_CLASS_WITH(DescribeObject, Object);
KILN_SUMMARY(Object,
             "The base of everything that scripts reach: a reference is nil, live or destroyed, and a destroyed one "
             "tests false.");
// No base is named, so `RegisterClass` takes `Object`.
KILN_CLASS_WITH(DescribeAsset, Asset);
KILN_SUMMARY(Asset,
             "Something loaded from a content file, or made in its likeness. Copies of a template share their assets.");
// The template's name is enough here: the macro calls it with a `Class<Vector2>`, from which `V`
// is deduced. The same holds for the next two sizes.
KILN_CLASS_WITH(DescribeVector, Vector2);
KILN_SUMMARY(Vector2, "Two numbers: a point or a direction in the plane.");
KILN_CLASS_WITH(DescribeVector, Vector3);
KILN_SUMMARY(Vector3, "Three numbers: a point or a direction in space.");
KILN_CLASS_WITH(DescribeVector, Vector4);
KILN_SUMMARY(Vector4, "Four numbers.");
KILN_CLASS_WITH(DescribeQuaternion, Quaternion);
KILN_SUMMARY(Quaternion, "A rotation, as four numbers; `Quaternion.Euler` makes one from angles in degrees.");
KILN_CLASS_WITH(DescribeColor, Color);
KILN_SUMMARY(Color, "A colour of four channels from 0 to 1: red, green, blue and opacity.");
// Registered with the shared function directly, so it gets the channels and the constructor but
// none of the extras of `Color`.
KILN_CLASS_WITH(DescribeChannels, Color32);
KILN_SUMMARY(Color32, "A colour of 8 bits a channel, as vertices and pixels hold it.");
KILN_CLASS_WITH(DescribeRect, Rect);
KILN_SUMMARY(Rect, "(x, y) is the corner with the lowest coordinates.");
KILN_CLASS_WITH(DescribeKeyframe, Keyframe);
KILN_SUMMARY(Keyframe,
             "A point of a `Curve`. Tangents are slopes; an infinite one makes a step. A weight is the share of the "
             "neighbouring segment over which its tangent pulls.");
KILN_CLASS_WITH(DescribeCurve, Curve);
KILN_SUMMARY(
    Curve,
    "A value over time, through keys in order of time. Before the first key and after the last it holds their values.");
KILN_CLASS_WITH(DescribeTime, Time);
KILN_SUMMARY(Time,
             "The one clock. Times are seconds since start-up. `Real` and `UtcMilliseconds` are for any thread and "
             "move on within a frame; the rest is for the main thread and stands still during a frame.");
KILN_CLASS_WITH(DescribeDateTime, DateTime);
KILN_SUMMARY(DateTime, "A reading of a wall clock, UTC or local.");

}  // namespace kiln
