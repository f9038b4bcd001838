// Tokens of a resource script. The lexer also does the preprocessing that scripts use: #include of
// further scripts and headers, object-like #define macros (expanded where their name appears),
// #undef, and #pragma, which is ignored. Strings are converted to Windows-1252 as they are read.
#pragma once

#include "platform/res/compiler/ScriptError.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rc
{

enum class TokenKind
{
    Identifier,
    Number,
    String,
    Punct,
    End,
};

struct Token
{
    TokenKind kind = TokenKind::End;
    std::string text; // identifier, punctuation, or the Windows-1252 bytes of a string
    std::int64_t number = 0;
    SourcePlace place;

    bool Is(TokenKind k, const char* t) const { return kind == k && text == t; }
    bool IsPunct(const char* t) const { return Is(TokenKind::Punct, t); }
    // Identifiers compare without regard to case, as keywords of scripts do.
    bool IsKeyword(const char* keyword) const;
};

class Lexer
{
public:
    // Reads the script at path; includes are searched beside the including file, then in includeDirs.
    Lexer(const std::string& path, std::vector<std::string> includeDirs);
    // Reads a script from memory, named fileName in messages (includes beside the working folder).
    Lexer(const std::string& fileName, const std::string& text, std::vector<std::string> includeDirs);
    ~Lexer();

    const Token& Peek();
    Token Next();
    // Every file read so far, the script first.
    const std::vector<std::string>& FilesRead() const { return m_filesRead; }

private:
    struct Source;

    void PushFile(const std::string& path, const SourcePlace& from);
    void PushText(const std::string& name, const std::string& text);
    Token Scan();                 // next token with macros expanded
    Token ScanRaw();              // next token of the sources, directives handled
    Token ScanToken(Source& src); // next token of one source
    void Directive(Source& src);
    void Expand(const Token& use, std::set<std::string>& active, std::vector<Token>& out) const;
    std::string ResolveInclude(const std::string& name, const SourcePlace& from) const;

    std::vector<std::string> m_includeDirs;
    std::vector<std::unique_ptr<Source>> m_sources;
    std::vector<std::string> m_filesRead;
    std::map<std::string, std::vector<Token>> m_macros;
    std::vector<Token> m_pending; // expanded macro tokens, in reverse order
    Token m_peeked;
    bool m_hasPeeked = false;
};

} // namespace rc
