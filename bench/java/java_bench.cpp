// The goal: a call by name costs at most three times the direct JNI call beside it.

#include "platform/java/java_object.h"
#include "platform/java/vm.h"
#include "support/bench/bench.h"

namespace kiln::test {
namespace {

void DirectCallWithNumbers(benchmark::State& state) {
    const jni::StaticMethod max("java/lang/Math", "max", "(II)I");
    JNIEnv& env = jni::Env();
    const jvalue arguments[] = {{.i = 1}, {.i = 2}};
    for (auto _ : state) benchmark::DoNotOptimize(env.CallStaticIntMethodA(max.owner, max.id, arguments));
}
BENCHMARK(DirectCallWithNumbers);

void CallByNameWithNumbers(benchmark::State& state) {
    const JavaClass math("java.lang.Math");
    for (auto _ : state) benchmark::DoNotOptimize(math.CallStatic<int32_t>("max", 1, 2));
}
BENCHMARK(CallByNameWithNumbers);

void DirectCallWithText(benchmark::State& state) {
    const jni::StaticMethod parse("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I");
    JNIEnv& env = jni::Env();
    for (auto _ : state) {
        const jvalue text{.l = env.NewStringUTF("12345")};
        benchmark::DoNotOptimize(env.CallStaticIntMethodA(parse.owner, parse.id, &text));
        env.DeleteLocalRef(text.l);
    }
}
BENCHMARK(DirectCallWithText);

void CallByNameWithText(benchmark::State& state) {
    const JavaClass integer("java.lang.Integer");
    for (auto _ : state) benchmark::DoNotOptimize(integer.CallStatic<int32_t>("parseInt", "12345"));
}
BENCHMARK(CallByNameWithText);

}  // namespace
}  // namespace kiln::test
