# The JDK that compiles device/, and whose VM the client loads.

file(GLOB debian_jdks /usr/lib/jvm/java-17-openjdk-*/bin)
find_program(ZIB_JAVAC javac HINTS ${debian_jdks} REQUIRED)
file(REAL_PATH ${ZIB_JAVAC} javac)
string(REGEX REPLACE "/bin/javac$" "" ZIB_JDK ${javac})

# It lies beside the programs, which look for it there.
set(ZIB_DEVICE_JAR zib-device.jar)
set(ZIB_DEVICE_ARCHIVE zib-device.jsa)
