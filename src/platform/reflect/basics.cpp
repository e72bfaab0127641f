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
    if (!object || object.As<Asset>()) return object;
    // By name, because the scene lies above this library.
    for (const char* name : {"GameObject", "Component"}) {
        const TypeInfo* const type = TypeInfo::Find(name);
        if (type && type->IsInstance(*object)) return object;
    }
    throw ArgumentError("a {0} cannot be destroyed", Value(object).KindName());
}

void DescribeObject(Class<Object>& type) {
    // Extensions, because these also work on a destroyed object.
    type.Extension("GetInstanceID", [](const Handle<Object>& object) { return object.InstanceId(); })
        .Doc({"object"})
        .Extension("GetType", [](const Handle<Object>& object) -> const TypeInfo& { return TypeInfo::Of(object); })
        .Doc({"object"})
        .Extension("ToString", [](const Handle<Object>& object) { return object.ToString(); })
        .Doc({"object"})
        .Extension("IsNull", [](const Handle<Object>& object) { return !object; })
        .Doc({"object"})
        .Static("Destroy", [](const Handle<Object>& object) { Destroy(Destructible(object)); })
        .Doc({"object"})
        .Static("DestroyImmediate", [](const Handle<Object>& object) { DestroyImmediate(Destructible(object)); })
        .Doc({"object"});
}

void DescribeAsset(Class<Asset>& type) {
    type.Property("name", &Asset::Name, &Asset::SetName);
}

template <class V>
void DescribeVector(Class<V>& type) {
    type.StoredField("x", &V::x).StoredField("y", &V::y);
    if constexpr (V::length() == 2) type.template Constructor<float, float>({0, 0}).Doc({"x", "y"});
    if constexpr (V::length() >= 3) type.StoredField("z", &V::z);
    if constexpr (V::length() == 3) type.template Constructor<float, float, float>({0, 0, 0}).Doc({"x", "y", "z"});
    if constexpr (V::length() == 4)
        type.StoredField("w", &V::w)
            .template Constructor<float, float, float, float>({0, 0, 0, 0})
            .Doc({"x", "y", "z", "w"});
    type.Property("magnitude", [](const V& v) { return glm::length(v); })
        .Property("normalized", [](const V& v) { return Normalized(v); })
        .StaticProperty("zero", [] { return V(0); })
        .StaticProperty("one", [] { return V(1); })
        .Static("Distance", [](V a, V b) { return glm::distance(a, b); })
        .Doc({"a", "b"})
        .Static("Dot", [](V a, V b) { return glm::dot(a, b); })
        .Doc({"a", "b"})
        .Static("Lerp", [](V a, V b, float t) { return Lerp(a, b, t); })
        .Doc({"a", "b", "t"})
        .Static("__add", [](V a, V b) { return a + b; })
        .Doc({"a", "b"})
        .Static("__sub", [](V a, V b) { return a - b; })
        .Doc({"a", "b"})
        .Static("__mul", [](V v, float factor) { return v * factor; })
        .Doc({"v", "factor"})
        .Static("__mul", [](float factor, V v) { return v * factor; })
        .Doc({"factor", "v"})
        .Static("__div", [](V v, float divisor) { return v / divisor; })
        .Doc({"v", "divisor"})
        .Static("__unm", [](V v) { return -v; })
        .Doc({"v"})
        .Static("__eq", [](V a, V b) { return Approximately(a, b); })
        .Doc({"a", "b"});
}

void DescribeQuaternion(Class<Quaternion>& type) {
    type.StoredField("x", &Quaternion::x)
        .StoredField("y", &Quaternion::y)
        .StoredField("z", &Quaternion::z)
        .StoredField("w", &Quaternion::w)
        .Factory([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }, {0, 0, 0, 1})
        .Doc({"x", "y", "z", "w"})
        .Property("eulerAngles", [](const Quaternion& q) { return ToEuler(q); })
        .StaticProperty("identity", [] { return Quaternion(); })
        .Static("Euler",
                [](float x, float y, float z) {
                    return FromEuler({x, y, z});
                })
        .Doc({"x", "y", "z"})
        .Static("Euler", &FromEuler)
        .Doc({"euler"})
        .Static("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Doc({"a", "b"})
        .Static("__mul", [](Quaternion q, Vector3 v) { return q * v; })
        .Doc({"q", "v"});
}

template <class C>
void DescribeChannels(Class<C>& type) {
    using Channel = decltype(C::r);
    type.StoredField("r", &C::r).StoredField("g", &C::g).StoredField("b", &C::b).StoredField("a", &C::a);
    type.template Constructor<Channel, Channel, Channel, Channel>({0, 0, 0, C().a}).Doc({"r", "g", "b", "a"});
}

void DescribeColor(Class<Color>& type) {
    DescribeChannels(type);
    type.StaticProperty("white", &Color::White)
        .StaticProperty("black", &Color::Black)
        .StaticProperty("clear", &Color::Clear)
        .Static("Parse", &Color::Parse)
        .Doc("\"#RGB\", \"#RGBA\", \"#RRGGBB\", \"#RRGGBBAA\", or a common colour's name.", {"html"})
        .Static("Lerp", [](Color a, Color b, float t) { return Lerp(a, b, t); })
        .Doc({"a", "b", "t"});
}

void DescribeRect(Class<Rect>& type) {
    type.StoredField("x", &Rect::x)
        .StoredField("y", &Rect::y)
        .StoredField("width", &Rect::width)
        .StoredField("height", &Rect::height)
        .Constructor<float, float, float, float>({0, 0, 0, 0})
        .Doc({"x", "y", "width", "height"})
        .Property("min", &Rect::Min)
        .Property("max", &Rect::Max)
        .Property("size", &Rect::Size)
        .Property("center", &Rect::Center)
        .Property(
            "xMin", [](Rect& rect) { return rect.x; }, &Rect::SetXMin)
        .Property(
            "yMin", [](Rect& rect) { return rect.y; }, &Rect::SetYMin)
        .Property("xMax", &Rect::XMax, &Rect::SetXMax)
        .Property("yMax", &Rect::YMax, &Rect::SetYMax)
        .Method("Contains", &Rect::Contains)
        .Doc({"p"});
}

void DescribeKeyframe(Class<Keyframe>& type) {
    type.StoredField("time", &Keyframe::time)
        .StoredField("value", &Keyframe::value)
        .StoredField("inTangent", &Keyframe::inTangent)
        .StoredField("outTangent", &Keyframe::outTangent)
        .StoredField("inWeight", &Keyframe::inWeight)
        .StoredField("outWeight", &Keyframe::outWeight)
        .Constructor<float, float, float, float>({0, 0})
        .Doc({"time", "value", "inTangent", "outTangent"});
}

void DescribeCurve(Class<Curve>& type) {
    type.StoredField("keys", &Curve::keys)
        .AfterLoad(&Curve::Sort)
        .Constructor<>()
        .Static("Linear", &Curve::Linear)
        .Doc({"startTime", "startValue", "endTime", "endValue"})
        .Static("EaseInOut", &Curve::EaseInOut)
        .Doc({"startTime", "startValue", "endTime", "endValue"})
        .Method("AddKey", &Curve::AddKey)
        .Doc("Inserts the key in its place.", {"key"})
        .Method("Evaluate", &Curve::Evaluate)
        .Doc("0 without keys.", {"time"});
}

void DescribeTime(Class<Time>& type) {
    type.StaticProperty("time", &Time::Now)
        .Doc("Game time, which follows the time scale.")
        .StaticProperty("deltaTime", &Time::Delta)
        .StaticProperty("unscaledTime", &Time::Unscaled)
        .StaticProperty("unscaledDeltaTime", &Time::UnscaledDelta)
        .StaticProperty("realTime", &Time::Real)
        .StaticProperty("frameCount", &Time::FrameCount)
        .StaticProperty("timeScale", &Time::Scale, &Time::SetScale);
}

void DescribeDateTime(Class<DateTime>& type) {
    type.Field("milliseconds", &DateTime::milliseconds)
        .Doc("Since that clock showed the start of 1970.")
        .Constructor<int64_t>({0})
        .Doc({"milliseconds"})
        .StaticProperty("Now", &DateTime::Local)
        .StaticProperty("UtcNow", &DateTime::Utc)
        .Method("ToString", &DateTime::ToString)
        .Doc(
            "The pattern's letters are yyyy yy, M to MMMM, d to dddd, H HH, h hh, m mm, s ss, f to fffffff and tt. "
            "Other characters, and those in quotes or after a backslash, stand for themselves.",
            {"pattern"});
}

}  // namespace

KILN_CLASS_WITH(DescribeObject, Object);
KILN_SUMMARY(Object,
             "The base of everything that scripts reach: a reference is nil, live or destroyed, and a destroyed one "
             "tests false.");
KILN_CLASS_WITH(DescribeAsset, Asset);
KILN_SUMMARY(Asset,
             "Something loaded from a content file, or made in its likeness. Copies of a template share their assets.");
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
