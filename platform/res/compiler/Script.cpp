#include "platform/res/compiler/Script.h"

#include "platform/res/ResourceTable.h"
#include "platform/res/compiler/ByteWriter.h"
#include "platform/res/compiler/ImageFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

namespace rc
{
namespace
{

const std::map<std::string, std::int64_t>& BuiltinSymbols()
{
    static const std::map<std::string, std::int64_t> symbols = []
    {
        std::map<std::string, std::int64_t> s{{"IDOK", 1}, {"IDCANCEL", 2}, {"IDC_STATIC", -1}};
#define TAM_RESOURCE_SYMBOL(name, value) s[#name] = static_cast<std::int64_t>(value);
#include "platform/res/ResourceSymbols.def"
#undef TAM_RESOURCE_SYMBOL
        return s;
    }();
    return symbols;
}

constexpr std::uint32_t kChildVisible = 0x40000000 | 0x10000000; // WS_CHILD | WS_VISIBLE
constexpr std::uint32_t kTabStop = 0x00010000;
constexpr std::uint32_t kGroup = 0x00020000;
constexpr std::uint32_t kBorder = 0x00800000;
constexpr std::uint32_t kCaption = 0x00C00000;
constexpr std::uint32_t kSetFont = 0x0040;
constexpr std::uint16_t kComboAddString = 0x0403;

// The standard control statements of dialogs: class, style and whether a text comes first.
struct ControlKind
{
    const char* keyword;
    const char* windowClass;
    std::uint32_t style;
    // The bits of the style that hold one choice of several (a combo box's kind): a style that names
    // a choice replaces the default's, where or-ing both would name a third.
    std::uint32_t choiceMask;
    enum
    {
        Text,   // "text", id, x, y, cx, cy [, style [, exstyle]]
        NoText, // id, x, y, cx, cy [, style [, exstyle]]
        Icon,   // name, id, x, y [, cx, cy [, style [, exstyle]]]
    } form;
};

constexpr ControlKind kControlKinds[] = {
    {"LTEXT", "Static", 0x0000 | kGroup, 0, ControlKind::Text},
    {"RTEXT", "Static", 0x0002 | kGroup, 0, ControlKind::Text},
    {"CTEXT", "Static", 0x0001 | kGroup, 0, ControlKind::Text},
    {"PUSHBUTTON", "Button", 0x0000 | kTabStop, 0, ControlKind::Text},
    {"DEFPUSHBUTTON", "Button", 0x0001 | kTabStop, 0, ControlKind::Text},
    {"CHECKBOX", "Button", 0x0002 | kTabStop, 0, ControlKind::Text},
    {"AUTOCHECKBOX", "Button", 0x0003 | kTabStop, 0, ControlKind::Text},
    {"RADIOBUTTON", "Button", 0x0004, 0, ControlKind::Text},
    {"AUTORADIOBUTTON", "Button", 0x0009, 0, ControlKind::Text},
    {"GROUPBOX", "Button", 0x0007, 0, ControlKind::Text},
    {"EDITTEXT", "Edit", 0x0000 | kBorder | kTabStop, 0, ControlKind::NoText},
    {"COMBOBOX", "ComboBox", 0x0001 | kTabStop, 0x0003, ControlKind::NoText},
    {"LISTBOX", "ListBox", 0x0001 | kBorder, 0, ControlKind::NoText},
    {"SCROLLBAR", "ScrollBar", 0x0000, 0, ControlKind::NoText},
    {"ICON", "Static", 0x0003, 0, ControlKind::Icon},
};

// Window classes that CONTROL statements may name by keyword.
constexpr const char* kClassKeywords[][2] = {
    {"BUTTON", "Button"},   {"EDIT", "Edit"},         {"STATIC", "Static"},
    {"LISTBOX", "ListBox"}, {"COMBOBOX", "ComboBox"}, {"SCROLLBAR", "ScrollBar"},
};

constexpr const char* kMemoryOptions[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                          "PURE",    "IMPURE",     "SHARED", "NONSHARED"};

struct ResourceKey
{
    std::uint16_t id = 0;
    std::string name;

    std::string Describe() const { return name.empty() ? std::to_string(id) : "\"" + name + "\""; }
};

struct MenuNode
{
    std::uint16_t flags = 0;
    std::uint16_t id = 0;
    std::string text;
    std::vector<MenuNode> children;
};

const char* TypeName(std::uint16_t type)
{
    switch (type)
    {
    case kResString:
        return "string";
    case kResMenu:
        return "menu";
    case kResDialog:
        return "dialog";
    case kResAccelerator:
        return "accelerator table";
    case kResToolBar:
        return "tool bar";
    case kResDlgInit:
        return "dialog init data";
    case kResBitmap:
        return "bitmap";
    case kResGroupCursor:
        return "cursor";
    case kResGroupIcon:
        return "icon";
    default:
        return "resource";
    }
}

class Parser
{
public:
    Parser(Lexer& lexer, const std::vector<std::string>& includeDirs)
        : m_lex(lexer), m_includeDirs(includeDirs)
    {
    }

    CompiledScript Run()
    {
        while (m_lex.Peek().kind != TokenKind::End)
            Statement();
        std::sort(m_script.resources.begin(), m_script.resources.end(),
                  [](const CompiledResource& a, const CompiledResource& b)
                  {
                      if (a.type != b.type)
                          return a.type < b.type;
                      if (a.name.empty() != b.name.empty())
                          return a.name.empty();
                      return a.name.empty() ? a.id < b.id : a.name < b.name;
                  });
        return std::move(m_script);
    }

private:
    [[noreturn]] static void Fail(const Token& at, const std::string& message)
    {
        throw ScriptError(at.place, message);
    }

    static std::string Shown(const Token& t)
    {
        switch (t.kind)
        {
        case TokenKind::End:
            return "the end of the script";
        case TokenKind::String:
            return "a string";
        default:
            return "\"" + t.text + "\"";
        }
    }

    bool Accept(const char* punct)
    {
        if (!m_lex.Peek().IsPunct(punct))
            return false;
        m_lex.Next();
        return true;
    }

    bool AcceptKeyword(const char* keyword)
    {
        if (!m_lex.Peek().IsKeyword(keyword))
            return false;
        m_lex.Next();
        return true;
    }

    void Expect(const char* punct)
    {
        if (!Accept(punct))
            Fail(m_lex.Peek(), std::string("expected '") + punct + "' but found " + Shown(m_lex.Peek()));
    }

    std::string Text()
    {
        const Token t = m_lex.Next();
        if (t.kind != TokenKind::String)
            Fail(t, "expected a quoted text but found " + Shown(t));
        return t.text;
    }

    void Begin()
    {
        if (!AcceptKeyword("BEGIN") && !Accept("{"))
            Fail(m_lex.Peek(), "expected BEGIN but found " + Shown(m_lex.Peek()));
    }

    // True (and consumed) at the END of a block; fails at the end of the script.
    bool End()
    {
        const Token& t = m_lex.Peek();
        if (t.kind == TokenKind::End)
            Fail(t, "block not closed: END missing");
        return AcceptKeyword("END") || Accept("}");
    }

    void SkipMemoryOptions()
    {
        for (bool again = true; again;)
        {
            again = false;
            for (const char* option : kMemoryOptions)
                if (AcceptKeyword(option))
                    again = true;
        }
    }

    // Expressions: numbers, built-in symbols, ( ), unary - and ~, binary + - & |.
    std::int64_t Primary()
    {
        const Token t = m_lex.Next();
        if (t.kind == TokenKind::Number)
            return t.number;
        if (t.IsPunct("("))
        {
            const std::int64_t v = Or();
            Expect(")");
            return v;
        }
        if (t.IsPunct("-"))
            return -Primary();
        if (t.IsPunct("~"))
            return ~Primary() & 0xFFFFFFFFLL;
        if (t.kind == TokenKind::Identifier)
        {
            const auto symbol = BuiltinSymbols().find(t.text);
            if (symbol != BuiltinSymbols().end())
                return symbol->second;
            Fail(t, "undefined symbol \"" + t.text + "\"");
        }
        Fail(t, "expected a number but found " + Shown(t));
    }

    std::int64_t Sum()
    {
        std::int64_t v = Primary();
        for (;;)
            if (Accept("+"))
                v += Primary();
            else if (Accept("-"))
                v -= Primary();
            else
                return v;
    }

    std::int64_t And()
    {
        std::int64_t v = Sum();
        while (Accept("&"))
            v &= Sum();
        return v;
    }

    std::int64_t Or()
    {
        std::int64_t v = And();
        while (Accept("|"))
            v |= And();
        return v;
    }

    std::int64_t Number(std::int64_t low, std::int64_t high, const char* what)
    {
        const Token at = m_lex.Peek();
        const std::int64_t v = Or();
        if (v < low || v > high)
            Fail(at, std::string(what) + " " + std::to_string(v) + " lies outside " + std::to_string(low) +
                         " to " + std::to_string(high));
        return v;
    }

    std::uint16_t Id(const char* what) { return static_cast<std::uint16_t>(Number(1, 65535, what)); }
    std::int16_t Coordinate() { return static_cast<std::int16_t>(Number(-32768, 32767, "coordinate")); }

    // A style: terms joined by |, where NOT term clears the term's bits from the defaults; a term
    // within choiceMask replaces the default's choice.
    std::uint32_t Style(std::uint32_t defaults, std::uint32_t choiceMask = 0)
    {
        std::uint32_t set = 0, cleared = 0;
        do
        {
            if (AcceptKeyword("NOT"))
                cleared |= static_cast<std::uint32_t>(And());
            else
                set |= static_cast<std::uint32_t>(And());
        } while (Accept("|"));
        if (set & choiceMask)
            cleared |= choiceMask;
        return (defaults & ~cleared) | set;
    }

    ResourceKey Key()
    {
        const Token t = m_lex.Next();
        ResourceKey key;
        if (t.kind == TokenKind::Number)
        {
            if (t.number < 1 || t.number > 65535)
                Fail(t, "resource id " + std::to_string(t.number) + " lies outside 1 to 65535");
            key.id = static_cast<std::uint16_t>(t.number);
        }
        else if (t.kind == TokenKind::Identifier || (t.kind == TokenKind::String && !t.text.empty()))
        {
            key.name = t.text;
            for (char& c : key.name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        else
            Fail(t, "expected a resource id or name but found " + Shown(t));
        return key;
    }

    void Add(std::uint16_t type, const ResourceKey& key, std::vector<std::uint8_t> data,
             const SourcePlace& place)
    {
        const auto seen =
            m_seen.try_emplace({type, key.name.empty() ? std::to_string(key.id) : "$" + key.name}, place);
        if (!seen.second)
            throw ScriptError(place, std::string("duplicate ") + TypeName(type) + " " + key.Describe() +
                                         " (first defined at " + seen.first->second.file + ":" +
                                         std::to_string(seen.first->second.line) + ")");
        m_script.resources.push_back(CompiledResource{type, key.id, key.name, std::move(data), place});
    }

    void Statement()
    {
        const Token first = m_lex.Peek();
        if (AcceptKeyword("LANGUAGE"))
            return Language(first);
        if (AcceptKeyword("STRINGTABLE"))
            return StringTable();
        const ResourceKey key = Key();
        const Token type = m_lex.Next();
        SkipMemoryOptions();
        if (type.IsKeyword("MENU"))
            Menu(key, first.place);
        else if (type.IsKeyword("DIALOG") || type.IsKeyword("DIALOGEX"))
            Dialog(key, first.place, type.IsKeyword("DIALOGEX"));
        else if (type.IsKeyword("ACCELERATORS"))
            Accelerators(key, first.place);
        else if (type.IsKeyword("TOOLBAR"))
            ToolBar(key, first.place);
        else if (type.IsKeyword("DLGINIT"))
            DlgInit(key, first.place);
        else if (type.IsKeyword("BITMAP"))
            Image(key, first.place, kResBitmap, ImageKind::Bitmap);
        else if (type.IsKeyword("CURSOR"))
            Image(key, first.place, kResGroupCursor, ImageKind::Cursor);
        else if (type.IsKeyword("ICON"))
            Image(key, first.place, kResGroupIcon, ImageKind::Icon);
        else
            Fail(type, "unknown resource type " + Shown(type));
    }

    void Language(const Token& at)
    {
        const std::int64_t primary = Number(0, 0x3FF, "primary language");
        Expect(",");
        const std::int64_t sub = Number(0, 0x3F, "sub-language");
        const auto language = static_cast<std::uint16_t>((sub << 10) | primary);
        if (m_script.language != 0 && m_script.language != language)
            Fail(at, "a second LANGUAGE; a library holds its resources under one language");
        m_script.language = language;
    }

    void StringTable()
    {
        SkipMemoryOptions();
        Begin();
        while (!End())
        {
            const Token at = m_lex.Peek();
            const std::uint16_t id = Id("string id");
            Accept(",");
            const std::string text = Text();
            Add(kResString, ResourceKey{id, {}}, std::vector<std::uint8_t>(text.begin(), text.end()),
                at.place);
        }
    }

    std::uint16_t MenuOptions()
    {
        static constexpr std::pair<const char*, std::uint16_t> kOptions[] = {
            {"CHECKED", 0x0008},      {"GRAYED", 0x0001},    {"INACTIVE", 0x0002},
            {"MENUBARBREAK", 0x0020}, {"MENUBREAK", 0x0040}, {"HELP", 0x4000},
        };
        std::uint16_t flags = 0;
        for (bool again = true; again;)
        {
            again = Accept(",");
            for (const auto& [keyword, flag] : kOptions)
                if (AcceptKeyword(keyword))
                {
                    flags |= flag;
                    again = true;
                }
        }
        return flags;
    }

    std::vector<MenuNode> MenuItems()
    {
        const Token open = m_lex.Peek();
        Begin();
        std::vector<MenuNode> items;
        while (!End())
        {
            const Token t = m_lex.Next();
            MenuNode node;
            if (t.IsKeyword("MENUITEM"))
            {
                if (AcceptKeyword("SEPARATOR"))
                    node.flags = 0x0800;
                else
                {
                    node.text = Text();
                    Expect(",");
                    node.id = Id("command id");
                    node.flags = MenuOptions();
                }
            }
            else if (t.IsKeyword("POPUP"))
            {
                node.text = Text();
                node.flags = static_cast<std::uint16_t>(MenuOptions() | 0x0010);
                node.children = MenuItems();
            }
            else
                Fail(t, "expected MENUITEM or POPUP but found " + Shown(t));
            items.push_back(std::move(node));
        }
        if (items.empty())
            Fail(open, "a menu or pop-up without items");
        return items;
    }

    static void WriteMenu(ByteWriter& w, const std::vector<MenuNode>& items)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            const MenuNode& item = items[i];
            w.U16(item.flags | (i + 1 == items.size() ? 0x0080u : 0u));
            if (!(item.flags & 0x0010))
                w.U16(item.id);
            w.Text(item.text);
            WriteMenu(w, item.children);
        }
    }

    void Menu(const ResourceKey& key, const SourcePlace& place)
    {
        ByteWriter w;
        WriteMenu(w, MenuItems());
        Add(kResMenu, key, std::move(w.Data()), place);
    }

    // A control's or dialog's text: a quoted text, or a resource number written "#n".
    std::string TextOrNumber()
    {
        if (m_lex.Peek().kind == TokenKind::String)
            return Text();
        return "#" + std::to_string(Id("resource id"));
    }

    void Control(ByteWriter& w)
    {
        const Token t = m_lex.Next();
        std::string windowClass, text;
        std::uint32_t style = kChildVisible;
        std::int64_t id = 0;
        std::int16_t rect[4] = {0, 0, 0, 0};
        std::uint32_t exStyle = 0;
        std::uint32_t choiceMask = 0;
        const auto optionalStyles = [&]
        {
            if (Accept(","))
            {
                style = Style(style, choiceMask);
                if (Accept(","))
                    exStyle = Style(0);
            }
        };
        if (t.IsKeyword("CONTROL"))
        {
            text = TextOrNumber();
            Expect(",");
            id = Number(-1, 65535, "control id");
            Expect(",");
            const Token cls = m_lex.Next();
            if (cls.kind == TokenKind::String)
                windowClass = cls.text;
            else
                for (const auto& [keyword, name] : kClassKeywords)
                    if (cls.IsKeyword(keyword))
                        windowClass = name;
            if (windowClass.empty())
                Fail(cls, "expected a window class but found " + Shown(cls));
            Expect(",");
            style = Style(style);
            for (auto& r : rect)
            {
                Expect(",");
                r = Coordinate();
            }
            if (Accept(","))
                exStyle = Style(0);
        }
        else
        {
            const auto kind = std::find_if(std::begin(kControlKinds), std::end(kControlKinds),
                                           [&](const ControlKind& k) { return t.IsKeyword(k.keyword); });
            if (kind == std::end(kControlKinds))
                Fail(t, "expected a control statement but found " + Shown(t));
            windowClass = kind->windowClass;
            style |= kind->style;
            choiceMask = kind->choiceMask;
            if (kind->form != ControlKind::NoText)
            {
                text = TextOrNumber();
                Expect(",");
            }
            id = Number(-1, 65535, "control id");
            const int fixed = kind->form == ControlKind::Icon ? 2 : 4;
            for (int i = 0; i < fixed; ++i)
            {
                Expect(",");
                rect[i] = Coordinate();
            }
            if (kind->form == ControlKind::Icon && Accept(","))
            {
                rect[2] = Coordinate();
                Expect(",");
                rect[3] = Coordinate();
            }
            optionalStyles();
        }
        w.U32(style);
        w.U32(exStyle);
        for (std::int16_t r : rect)
            w.U16(static_cast<std::uint16_t>(r));
        w.U32(static_cast<std::uint32_t>(id));
        w.Text(windowClass);
        w.Text(text);
    }

    void Dialog(const ResourceKey& key, const SourcePlace& place, bool extended)
    {
        std::int16_t rect[4];
        for (int i = 0; i < 4; ++i)
        {
            if (i > 0)
                Expect(",");
            rect[i] = Coordinate();
        }
        if (extended && Accept(","))
            Number(0, 0xFFFFFFFFLL, "help id");                     // kept by no program
        std::uint32_t style = 0x80000000 | 0x00800000 | 0x00080000; // WS_POPUP | WS_BORDER | WS_SYSMENU
        std::uint32_t exStyle = 0;
        std::uint16_t menu = 0, pointSize = 0, weight = 0;
        std::uint8_t italic = 0, charSet = 1;
        std::string windowClass, caption, face;
        for (;;)
        {
            if (AcceptKeyword("STYLE"))
                style = Style(0);
            else if (AcceptKeyword("EXSTYLE"))
                exStyle = Style(0);
            else if (AcceptKeyword("CAPTION"))
                caption = Text();
            else if (AcceptKeyword("FONT"))
            {
                pointSize = static_cast<std::uint16_t>(Number(1, 72, "font size"));
                Expect(",");
                face = Text();
                if (Accept(","))
                {
                    weight = static_cast<std::uint16_t>(Number(0, 1000, "font weight"));
                    Expect(",");
                    italic = static_cast<std::uint8_t>(Number(0, 1, "italic flag"));
                    Expect(",");
                    charSet = static_cast<std::uint8_t>(Number(0, 255, "character set"));
                }
            }
            else if (AcceptKeyword("MENU"))
                menu = Id("menu id");
            else if (AcceptKeyword("CLASS"))
                windowClass = Text();
            else
                break;
        }
        if (!caption.empty())
            style |= kCaption;
        if (pointSize != 0)
            style |= kSetFont;

        ByteWriter controls;
        std::uint32_t count = 0;
        Begin();
        while (!End())
        {
            Control(controls);
            ++count;
        }
        ByteWriter w;
        w.U32(style);
        w.U32(exStyle);
        for (std::int16_t r : rect)
            w.U16(static_cast<std::uint16_t>(r));
        w.U16(menu);
        w.Text(windowClass);
        w.Text(caption);
        w.U16(pointSize);
        w.U16(weight);
        w.U8(italic);
        w.U8(charSet);
        w.Text(face);
        w.U16(count);
        w.Bytes(controls.Data());
        Add(kResDialog, key, std::move(w.Data()), place);
    }

    void Accelerators(const ResourceKey& key, const SourcePlace& place)
    {
        static constexpr std::pair<const char*, std::uint8_t> kOptions[] = {
            {"VIRTKEY", 0x01}, {"NOINVERT", 0x02}, {"SHIFT", 0x04},
            {"CONTROL", 0x08}, {"ALT", 0x10},      {"ASCII", 0},
        };
        ByteWriter entries;
        std::uint32_t count = 0;
        Begin();
        while (!End())
        {
            const Token event = m_lex.Peek();
            std::int64_t keyCode = 0;
            bool character = false;
            if (event.kind == TokenKind::String)
            {
                m_lex.Next();
                const std::string& s = event.text;
                if (s.size() == 2 && s[0] == '^' && std::isalpha(static_cast<unsigned char>(s[1])))
                    keyCode = std::toupper(static_cast<unsigned char>(s[1])) - 'A' + 1;
                else if (s.size() == 1)
                    keyCode = static_cast<unsigned char>(s[0]);
                else
                    Fail(event, "an accelerator key is one character or ^ and a letter");
                character = true;
            }
            else
                keyCode = Number(1, 0xFFFF, "key code");
            Expect(",");
            const std::uint16_t command = Id("command id");
            std::uint8_t flags = 0;
            while (Accept(","))
            {
                const Token option = m_lex.Next();
                const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                                [&](const auto& o) { return option.IsKeyword(o.first); });
                if (found == std::end(kOptions))
                    Fail(option, "unknown accelerator option " + Shown(option));
                flags |= found->second;
            }
            const bool virtualKey = flags & 0x01;
            if (!virtualKey && (flags & (0x04 | 0x08)))
                Fail(event, "SHIFT and CONTROL need a VIRTKEY accelerator");
            if (virtualKey && character && event.text[0] == '^')
                Fail(event, "a VIRTKEY accelerator names its key without ^");
            if (virtualKey && character)
                keyCode = std::toupper(static_cast<int>(keyCode));
            entries.U8(flags);
            entries.U16(static_cast<std::uint32_t>(keyCode));
            entries.U16(command);
            ++count;
        }
        ByteWriter w;
        w.U16(count);
        w.Bytes(entries.Data());
        Add(kResAccelerator, key, std::move(w.Data()), place);
    }

    void ToolBar(const ResourceKey& key, const SourcePlace& place)
    {
        const auto width = static_cast<std::uint16_t>(Number(1, 256, "button width"));
        Expect(",");
        const auto height = static_cast<std::uint16_t>(Number(1, 256, "button height"));
        std::vector<std::uint16_t> buttons;
        Begin();
        while (!End())
        {
            const Token t = m_lex.Next();
            if (t.IsKeyword("SEPARATOR"))
                buttons.push_back(0);
            else if (t.IsKeyword("BUTTON"))
                buttons.push_back(Id("command id"));
            else
                Fail(t, "expected BUTTON or SEPARATOR but found " + Shown(t));
        }
        ByteWriter w;
        w.U16(1);
        w.U16(width);
        w.U16(height);
        w.U16(static_cast<std::uint32_t>(buttons.size()));
        for (std::uint16_t b : buttons)
            w.U16(b);
        Add(kResToolBar, key, std::move(w.Data()), place);
    }

    // Entries "control, text": the texts a combo box of the dialog starts with.
    void DlgInit(const ResourceKey& key, const SourcePlace& place)
    {
        ByteWriter w;
        Begin();
        while (!End())
        {
            const std::uint16_t control = Id("control id");
            Expect(",");
            const std::string text = Text();
            w.U16(control);
            w.U16(kComboAddString);
            w.U32(static_cast<std::uint32_t>(text.size() + 1));
            w.Text(text);
        }
        w.U16(0);
        Add(kResDlgInit, key, std::move(w.Data()), place);
    }

    void Image(const ResourceKey& key, const SourcePlace& place, std::uint16_t type, ImageKind kind)
    {
        const Token file = m_lex.Next();
        if (file.kind != TokenKind::String)
            Fail(file, "expected a quoted file name but found " + Shown(file));
        namespace fs = std::filesystem;
        std::vector<fs::path> candidates{fs::path(file.place.file).parent_path() / file.text};
        for (const auto& dir : m_includeDirs)
            candidates.push_back(fs::path(dir) / file.text);
        const auto found = std::find_if(candidates.begin(), candidates.end(),
                                        [](const fs::path& p) { return fs::is_regular_file(p); });
        if (found == candidates.end())
            Fail(file, "cannot find picture \"" + file.text + "\"");
        m_script.picturesRead.push_back(found->lexically_normal().string());
        Add(type, key, ReadImageFile(found->string(), kind, file.place), place);
    }

    Lexer& m_lex;
    const std::vector<std::string>& m_includeDirs;
    CompiledScript m_script;
    std::map<std::pair<std::uint16_t, std::string>, SourcePlace> m_seen;
};

} // namespace

CompiledScript CompileScript(Lexer& lexer, const std::vector<std::string>& includeDirs)
{
    return Parser(lexer, includeDirs).Run();
}

} // namespace rc
