// Converts the UTF-8 language source into the game's UTF-16 language table.
// Usage: langconv <source.txt> <language.lang>. Exits non-zero, without touching the output, on any error.
#include "LanguageSource.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: langconv <source.txt> <language.lang>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::ostringstream source;
    source << in.rdbuf();
    const langconv::ParseResult result = langconv::ParseLanguageSource(source.str());
    for (const std::string& error : result.errors)
    {
        std::cerr << argv[1] << ": " << error << "\n";
    }
    if (!result.errors.empty())
    {
        return 1;
    }
    // Written beside the target and renamed, so a failed write never leaves a half table behind.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string bytes = langconv::EncodeLanguageTable(result.entries);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
        {
            std::cerr << temporary << ": cannot write\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0)
    {
        std::cerr << argv[2] << ": cannot replace\n";
        return 1;
    }
    return 0;
}
