// tamrc: the resource compiler. Reads a UTF-8 resource script and writes the C++ source that links
// its resources into a language library.
//   tamrc [-I dir]... [-d depfile] -o output.cpp script.rc
#include "platform/res/compiler/Lexer.h"
#include "platform/res/compiler/Script.h"
#include "platform/res/compiler/SourceWriter.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace
{

// Answers 2, so that a caller can tell a wrong command line from a failed compilation, which gives
// 1.
int Usage()
{
    std::cerr << "usage: tamrc [-I dir]... [-d depfile] -o output.cpp script.rc\n";
    return 2;
}

// A make-style dependency list, so the build reruns the compiler when an included file changes.
std::string DependencyList(const std::string& output, const std::vector<std::string>& files)
{
    const auto escaped = [](const std::string& path)
    {
        std::string s;
        for (char c : path)
        {
            if (c == ' ' || c == '#')
                s += '\\';
            s += c;
        }
        return s;
    };
    std::string text = escaped(output) + ":";
    for (const auto& f : files)
        text += " \\\n  " + escaped(f);
    return text + "\n";
}

bool WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
    // Closing flushes what is still buffered, so the state is tested only afterwards; a full disk
    // may show up first here.
    out.close();
    if (!out)
        std::cerr << "tamrc: cannot write \"" << path << "\"\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> includeDirs;
    std::string output, depfile, script;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // An option takes the next argument, and -I adds a new directory each time. An option at
        // the very end has no value and falls through to the usage text, as do a second script
        // name and an unknown option.
        if ((arg == "-I" || arg == "-o" || arg == "-d") && i + 1 < argc)
            (arg == "-I" ? includeDirs.emplace_back() : arg == "-o" ? output : depfile) = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && script.empty())
            script = arg;
        else
            return Usage();
    }
    if (output.empty() || script.empty())
        return Usage();

    try
    {
        rc::Lexer lexer(script, includeDirs);
        const rc::CompiledScript compiled = rc::CompileScript(lexer, includeDirs);
        // The text is built in memory, so the output file is not opened until the whole script has
        // compiled.
        std::ostringstream source;
        rc::WriteTableSource(compiled, source);
        if (!WriteFile(output, source.str()))
            return 1;
        std::vector<std::string> inputs = lexer.FilesRead();
        inputs.insert(inputs.end(), compiled.picturesRead.begin(), compiled.picturesRead.end());
        if (!depfile.empty() && !WriteFile(depfile, DependencyList(output, inputs)))
            return 1;
    }
    catch (const rc::ScriptError& e)
    {
        std::cerr << e.what() << '\n';
        // An output left by an earlier run would look up to date to the build, so it goes.
        std::remove(output.c_str());
        return 1;
    }
    return 0;
}
