/*
 * Runs two outside programs over a list of files and gathers their complaints in one string. Each
 * file goes through xmllint by itself, then one generated Python script loads and validates the
 * whole list. The macro belongs at the start of a test, since a missing program would otherwise
 * look like a failed file.
 */
#pragma once
// Outside checks of written Collada documents: xmllint's well-formedness and python3-collada's
// load plus validation against the COLLADA 1.4.1 schema.

#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"

#include <cstdlib>
#include <string>
#include <vector>

// Empty when every file passes, else what failed.
inline std::string Check_Dae_Files(const std::vector<std::string>& files, const std::string& scriptFile)
{
    std::string failures;
    std::string list;
    for (const std::string& f : files) {
        if (std::system(("xmllint --noout '" + f + "' 2>/dev/null").c_str()) != 0) failures += "xmllint: " + f + "\n";
        list += "'" + f + "',";
    }
    const std::string program =
        "import sys, collada, collada.schema\n"
        "from lxml import etree\n"
        "bad = 0\n"
        "for f in [" + list + "]:\n"
        "    collada.Collada(f)\n"
        "    v = collada.schema.ColladaValidator()\n"
        "    if not v.validate(etree.parse(f)):\n"
        "        print(f, v.COLLADA_SCHEMA_1_4_1_INSTANCE.error_log)\n"
        "        bad = 1\n"
        "sys.exit(bad)\n";
    std::string out;
    if (!Run_Python(scriptFile, program, out)) failures += "collada: " + out;
    return failures;
}

#define REQUIRE_DAE_CHECKERS()                                  \
    do {                                                         \
        REQUIRE_TOOL("xmllint");                                 \
        REQUIRE_PYTHON_MODULES({"collada", "lxml"}, "python3-collada"); \
    } while (0)
