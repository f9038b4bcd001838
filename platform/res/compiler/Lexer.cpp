#include "platform/res/compiler/Lexer.h"

#include "platform/res/compiler/Codepage.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rc
{

bool Token::IsKeyword(const char* keyword) const
{
    if (kind != TokenKind::Identifier)
        return false;
    std::size_t i = 0;
    for (; keyword[i] != '\0'; ++i)
        if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != keyword[i])
            return false;
    return i == text.size();
}

struct Lexer::Source
{
    std::string name;
    std::string text;
    std::size_t pos = 0;
    int line = 1;
    bool lineStart = true;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek(std::size_t ahead = 0) const { return pos + ahead < text.size() ? text[pos + ahead] : '\0'; }
    SourcePlace Place() const { return {name, line}; }
};

namespace
{

bool IsIdentStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string ReadWholeFile(const std::string& path, const SourcePlace& from)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ScriptError(from, "cannot open \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

Lexer::Lexer(const std::string& path, std::vector<std::string> includeDirs)
    : m_includeDirs(std::move(includeDirs))
{
    PushFile(path, SourcePlace{path, 0});
}

Lexer::Lexer(const std::string& fileName, const std::string& text, std::vector<std::string> includeDirs)
    : m_includeDirs(std::move(includeDirs))
{
    m_filesRead.push_back(fileName);
    PushText(fileName, text);
}

Lexer::~Lexer() = default;

void Lexer::PushFile(const std::string& path, const SourcePlace& from)
{
    if (m_sources.size() > 32)
        throw ScriptError(from, "includes nested too deeply (does \"" + path + "\" include itself?)");
    std::string text = ReadWholeFile(path, from);
    m_filesRead.push_back(path);
    PushText(path, text);
}

void Lexer::PushText(const std::string& name, const std::string& text)
{
    auto src = std::make_unique<Source>();
    src->name = name;
    src->text = text;
    if (src->text.starts_with("\xEF\xBB\xBF")) // byte-order mark
        src->pos = 3;
    m_sources.push_back(std::move(src));
}

std::string Lexer::ResolveInclude(const std::string& name, const SourcePlace& from) const
{
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates{fs::path(from.file).parent_path() / name};
    for (const auto& dir : m_includeDirs)
        candidates.push_back(fs::path(dir) / name);
    for (const auto& candidate : candidates)
        if (fs::is_regular_file(candidate))
            return candidate.lexically_normal().string();
    throw ScriptError(from, "cannot find included file \"" + name + "\"");
}

const Token& Lexer::Peek()
{
    if (!m_hasPeeked)
    {
        m_peeked = Scan();
        m_hasPeeked = true;
    }
    return m_peeked;
}

Token Lexer::Next()
{
    Peek();
    m_hasPeeked = false;
    return m_peeked;
}

Token Lexer::Scan()
{
    if (!m_pending.empty())
    {
        Token t = m_pending.back();
        m_pending.pop_back();
        return t;
    }
    Token t = ScanRaw();
    if (t.kind != TokenKind::Identifier || !m_macros.contains(t.text))
        return t;
    std::set<std::string> active;
    std::vector<Token> expanded;
    Expand(t, active, expanded);
    m_pending.assign(expanded.rbegin(), expanded.rend());
    return Scan();
}

void Lexer::Expand(const Token& use, std::set<std::string>& active, std::vector<Token>& out) const
{
    const auto macro = m_macros.find(use.text);
    if (use.kind != TokenKind::Identifier || macro == m_macros.end() || active.contains(use.text))
    {
        out.push_back(use);
        return;
    }
    active.insert(use.text);
    for (Token t : macro->second)
    {
        t.place = use.place; // report faults where the macro is used
        Expand(t, active, out);
    }
    active.erase(use.text);
}

Token Lexer::ScanRaw()
{
    Token t;
    while (!m_sources.empty())
    {
        t = ScanToken(*m_sources.back());
        if (t.kind != TokenKind::End)
            return t;
        m_sources.pop_back();
    }
    return t; // the end of the script itself, at its last line
}

Token Lexer::ScanToken(Source& src)
{
    for (;;)
    {
        if (src.AtEnd())
        {
            Token end;
            end.place = src.Place();
            return end;
        }
        const char c = src.Peek();
        if (c == '\n')
        {
            ++src.line;
            ++src.pos;
            src.lineStart = true;
        }
        else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
            ++src.pos;
        else if (c == '/' && src.Peek(1) == '/')
            while (!src.AtEnd() && src.Peek() != '\n')
                ++src.pos;
        else if (c == '/' && src.Peek(1) == '*')
        {
            const SourcePlace start = src.Place();
            src.pos += 2;
            while (!(src.Peek() == '*' && src.Peek(1) == '/'))
            {
                if (src.AtEnd())
                    throw ScriptError(start, "comment not closed");
                if (src.Peek() == '\n')
                    ++src.line;
                ++src.pos;
            }
            src.pos += 2;
        }
        else if (c == '#' && src.lineStart)
        {
            ++src.pos;
            Directive(src);
            if (m_sources.back().get() != &src) // an #include pushed a source
                return ScanRaw();
        }
        else
            break;
    }

    src.lineStart = false;
    Token t;
    t.place = src.Place();
    const char c = src.Peek();
    if (IsIdentStart(c))
    {
        t.kind = TokenKind::Identifier;
        while (IsIdentChar(src.Peek()))
            t.text += src.text[src.pos++];
    }
    else if (std::isdigit(static_cast<unsigned char>(c)))
    {
        t.kind = TokenKind::Number;
        const std::size_t start = src.pos;
        int base = 10;
        if (c == '0' && (src.Peek(1) == 'x' || src.Peek(1) == 'X'))
        {
            base = 16;
            src.pos += 2;
        }
        std::int64_t value = 0;
        std::size_t digits = 0;
        for (;; ++src.pos, ++digits)
        {
            const char d = src.Peek();
            int v;
            if (std::isdigit(static_cast<unsigned char>(d)))
                v = d - '0';
            else if (base == 16 && std::isxdigit(static_cast<unsigned char>(d)))
                v = std::tolower(static_cast<unsigned char>(d)) - 'a' + 10;
            else
                break;
            value = value * base + v;
            if (value > 0xFFFFFFFFLL)
                throw ScriptError(t.place, "number too large");
        }
        while (src.Peek() == 'L' || src.Peek() == 'l' || src.Peek() == 'U' || src.Peek() == 'u')
            ++src.pos;
        if (digits == 0 || IsIdentChar(src.Peek()))
            throw ScriptError(t.place,
                              "malformed number \"" + src.text.substr(start, src.pos - start + 1) + "\"");
        t.number = value;
        t.text = src.text.substr(start, src.pos - start);
    }
    else if (c == '"')
    {
        t.kind = TokenKind::String;
        ++src.pos;
        std::string utf8;
        for (;;)
        {
            if (src.AtEnd() || src.Peek() == '\n')
                throw ScriptError(t.place, "string not closed on its line");
            char ch = src.text[src.pos++];
            if (ch == '"')
            {
                if (src.Peek() != '"')
                    break;
                ++src.pos; // "" stands for one quote
            }
            else if (ch == '\\')
            {
                const char e = src.text[src.pos++];
                switch (e)
                {
                case 'n':
                    ch = '\n';
                    break;
                case 't':
                    ch = '\t';
                    break;
                case 'r':
                    ch = '\r';
                    break;
                case 'a':
                    ch = '\b';
                    break; // right-aligns the rest of a menu item
                case '\\':
                    ch = '\\';
                    break;
                case '"':
                    ch = '"';
                    break;
                default:
                    throw ScriptError(t.place, std::string("unknown escape \"\\") + e + "\" in string");
                }
            }
            utf8 += ch;
        }
        std::string bad;
        auto converted = Utf8ToWindows1252(utf8, bad);
        if (!converted)
            throw ScriptError(t.place,
                              "string holds " + bad +
                                  (bad.starts_with("U+") ? ", which Windows-1252 cannot represent" : ""));
        t.text = std::move(*converted);
    }
    else if (std::string_view(",|()+-~{}&").find(c) != std::string_view::npos)
    {
        t.kind = TokenKind::Punct;
        t.text = std::string(1, c);
        ++src.pos;
    }
    else
        throw ScriptError(t.place, std::string("unexpected character '") + c + "'");
    return t;
}

void Lexer::Directive(Source& src)
{
    const SourcePlace place = src.Place();
    // The directive's line, joined over backslash-newline continuations.
    std::string line;
    while (!src.AtEnd() && src.Peek() != '\n')
    {
        if (src.Peek() == '\\' && (src.Peek(1) == '\n' || (src.Peek(1) == '\r' && src.Peek(2) == '\n')))
        {
            src.pos += src.Peek(1) == '\n' ? 2 : 3;
            ++src.line;
            line += ' ';
            continue;
        }
        line += src.text[src.pos++];
    }
    // Tokens of the line, read by a lexer of its own.
    Lexer lineLexer(src.name, line, {});
    lineLexer.m_sources.back()->line = place.line;
    lineLexer.m_sources.back()->lineStart = false;
    const Token name = lineLexer.ScanRaw();
    std::vector<Token> rest;
    for (Token t = lineLexer.ScanRaw(); t.kind != TokenKind::End; t = lineLexer.ScanRaw())
        rest.push_back(t);

    if (name.Is(TokenKind::Identifier, "include"))
    {
        if (rest.size() != 1 || rest[0].kind != TokenKind::String)
            throw ScriptError(place, "#include expects a quoted file name");
        PushFile(ResolveInclude(rest[0].text, place), place);
    }
    else if (name.Is(TokenKind::Identifier, "define"))
    {
        if (rest.empty() || rest[0].kind != TokenKind::Identifier)
            throw ScriptError(place, "#define expects a name");
        const std::string macro = rest[0].text;
        if (rest.size() > 1 && rest[1].IsPunct("(") && rest[1].place.line == place.line &&
            line.find(macro + "(") != std::string::npos)
            throw ScriptError(place, "macros with arguments are not supported");
        std::vector<Token> body(rest.begin() + 1, rest.end());
        const auto existing = m_macros.find(macro);
        if (existing != m_macros.end())
        {
            bool same = existing->second.size() == body.size();
            for (std::size_t i = 0; same && i < body.size(); ++i)
                same = existing->second[i].kind == body[i].kind && existing->second[i].text == body[i].text;
            if (!same)
                throw ScriptError(place, "\"" + macro + "\" is defined again with another value");
        }
        m_macros[macro] = std::move(body);
    }
    else if (name.Is(TokenKind::Identifier, "undef"))
    {
        if (rest.size() != 1 || rest[0].kind != TokenKind::Identifier)
            throw ScriptError(place, "#undef expects a name");
        m_macros.erase(rest[0].text);
    }
    else if (!name.Is(TokenKind::Identifier, "pragma"))
        throw ScriptError(place, "unsupported directive #" + name.text);
}

} // namespace rc
