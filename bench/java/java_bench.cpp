// The goal: a call by name costs at most three times the direct JNI call beside it.

#include <cstring>
#include <fstream>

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

/// What the process holds and reserves once the VM has started: a phone, or a limit on the address space, has little.
void AddressSpaceWithTheVm(benchmark::State& state) {
    jni::Env();
    for (auto _ : state) benchmark::DoNotOptimize(JavaClass("java.lang.Math").CallStatic<int32_t>("max", 1, 2));
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        for (const char* key : {"VmSize:", "VmRSS:"}) {
            if (line.starts_with(key))
                state.counters[std::string(key, std::strlen(key) - 1) + "_MB"] =
                    std::stod(line.substr(std::strlen(key))) / 1024;
        }
    }
}
BENCHMARK(AddressSpaceWithTheVm)->Iterations(1);

}  // namespace
}  // namespace kiln::test
