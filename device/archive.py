#!/usr/bin/env python3
"""Writes the archive of classes that the client's Java VM maps at its start: the JDK's classes that the client loads,
which a list names, and every class of the device's jar. What the archive holds stays resident, so it holds no more.

    archive.py JDK JAR CLASS_LIST ARCHIVE
"""
import os
import subprocess
import sys
import tempfile
import zipfile

# As the client starts the VM: an archive is only used by a VM of the same kind of heap and class space.
VM_OPTIONS = ["-Xmx128m", "-XX:CompressedClassSpaceSize=64m", "-XX:+UseSerialGC"]


def main(jdk, jar, class_list, archive):
    with open(class_list, encoding="utf-8") as listed:
        classes = [line.rstrip("\n") for line in listed if line.strip() and not line.startswith("#")]
    with zipfile.ZipFile(jar) as archived:
        classes += [name[: -len(".class")] for name in archived.namelist()
                    if name.endswith(".class") and not name.endswith("module-info.class")]
    with tempfile.NamedTemporaryFile("w", suffix=".classlist", delete=False) as listing:
        listing.write("\n".join(classes) + "\n")
    try:
        command = [os.path.join(jdk, "bin", "java"), "-Xshare:dump", "-XX:SharedClassListFile=" + listing.name,
                   "-XX:SharedArchiveFile=" + archive, "-Djava.class.path=" + os.path.realpath(jar), *VM_OPTIONS]
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        if done.returncode != 0:
            sys.exit("archive.py: the VM could not write the archive:\n" + done.stdout)
    finally:
        os.unlink(listing.name)


if __name__ == "__main__":
    main(*sys.argv[1:])
