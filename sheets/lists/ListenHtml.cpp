/*
 * Builds a table page as one string in memory, writes it to disk and starts a program to show it.
 * Schreibe walks the lines in order: an ordinary line becomes a row through Zeile, which sends
 * each cell through Maskiere, while a picture line fetches its bytes from the caller's callback
 * and stores them through SchreibeNeu. The page file is written last, so pictures may already be
 * on disk when it fails. Oeffne takes nothing but the path and needs the finished page there.
 */
#include "sheets/lists/ListenHtml.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "platform/base/Process.h"
#include "platform/base/Registry.h"
#include "values/text/HtmlEntities.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const char* kTabelleAuf =
    "<TABLE Border=\"0\" CELLPADDING=\"5\" CELLSPACING=\"5\" WIDTH=\"90%\">\n";

CString ZellenAnfang(char cBuchstabe)
{
    switch (cBuchstabe)
    {
    case 'C':
    case 'c':
        return "<TD ALIGN=\"center\">";
    case 'R':
    case 'r':
        return "<TD ALIGN=\"right\">";
    default:
        return "<TD>";
    }
}

// The file name part of a path and the path without its extension.
CString Dateiname(const CString& strPfad)
{
    const int n = strPfad.ReverseFind('/');
    return n < 0 ? strPfad : strPfad.Mid(n + 1);
}

CString OhneEndung(const CString& strPfad)
{
    // A dot counts only behind the last slash: "/a.b/list.html" gives "/a.b/list", but "/a.b/list"
    // stays whole. With neither character both searches give -1 and the path is returned
    // unchanged.
    const int nPunkt = strPfad.ReverseFind('.');
    return nPunkt > strPfad.ReverseFind('/') ? strPfad.Left(nPunkt) : strPfad;
}

// Writes the bytes into a file made anew: an old file of the name (never what a link points at) goes
// first, and a file that appears meanwhile is not written.
bool SchreibeNeu(const CString& strPfad, const std::vector<BYTE>& inhalt)
{
    // Checked before the unlink, so an empty picture leaves an older file of that name in place.
    if (inhalt.empty())
        return false;
    if (::unlink(strPfad) != 0 && errno != ENOENT)
        return false;
    const int fd = ::open(strPfad, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t nGeschrieben = 0;
    // write may take fewer bytes than offered; the loop goes on behind those already written.
    while (nGeschrieben < inhalt.size())
    {
        const ssize_t n = ::write(fd, inhalt.data() + nGeschrieben, inhalt.size() - nGeschrieben);
        if (n <= 0)
            break;
        nGeschrieben += static_cast<std::size_t>(n);
    }
    // close stands first in the condition so that the descriptor is released after a short write
    // too.
    return ::close(fd) == 0 && nGeschrieben == inhalt.size();
}
} // namespace

namespace ListenHtml
{
CString Maskiere(const CString& text)
{
    // Escaping has to come first: run second, it would escape the ampersands of the entities that
    // ToHtmlAscii puts in.
    CString html = HtmlMaskiert(text);
    ToHtmlAscii(html);
    return html;
}

CString Zeile(const CString& strFormat, const CString& zeile)
{
    CString html = "<TR>";
    int nAb = 0;
    // Format "lcr" with the line "A\tB" gives A at the left and B centred, then stops without a
    // third cell. An empty line still gives one empty cell.
    for (int c = 0; c < strFormat.GetLength(); ++c)
    {
        html += ZellenAnfang(strFormat[c]);
        const int nTab = zeile.Find('\t', nAb);
        if (nTab < 0)
        {
            html += Maskiere(zeile.Mid(nAb)) + "</TD>";
            break;
        }
        // The text after the last column's tab is dropped.
        html += Maskiere(zeile.Mid(nAb, nTab - nAb)) + "</TD>";
        nAb = nTab + 1;
    }
    return html + "</TR>";
}

BOOL Schreibe(const CString& strPfad, const CString& strFormat, const CStringArray& zeilen,
              int nBereicheProIcon, const IconBild& bild)
{
    // The pictures' folder is made and named by the system's form of the path.
    const CString pfad = AfxResolvePath(strPfad);
    // For "/tmp/list.html" the name is "list_files", used inside the page, and the folder on disk
    // is "/tmp/list_files".
    const CString ordnerName = Dateiname(OhneEndung(pfad)) + "_files";
    const CString ordner = OhneEndung(pfad) + "_files";
    CString seite = "<HTML>\n<HEAD>\n<TITLE>\n Kormo Systemhaus\n</TITLE>\n</HEAD>\n<BODY>\n<CENTER>\n";
    seite += kTabelleAuf;
    int k = 0;
    for (int i = 0; i < zeilen.GetSize(); ++i)
    {
        if (zeilen.GetAt(i) != kIconZeile)
        {
            seite += Zeile(strFormat, zeilen.GetAt(i)) + "\n";
            continue;
        }
        CString name;
        // With 3 areas per icon the first picture is "3.jpg" and the second "6.jpg".
        name.Format("%d.jpg", (k + 1) * nBereicheProIcon);
        // Without a callback no folder is made, yet the reference is written. The result of mkdir
        // is not looked at, since the folder may exist from an earlier export.
        if (bild)
        {
            ::mkdir(ordner, 0755);
            SchreibeNeu(ordner + "/" + name, bild(k));
        }
        seite += "</TABLE>\n<IMG SRC=\"" + Maskiere(ordnerName + "/" + name) + "\" ALT=\"Bild\">\n";
        seite += kTabelleAuf;
        // Counts picture lines only, so k is independent of the line index i.
        ++k;
    }
    seite += "</TABLE>\n</CENTER>\n</BODY>\n</HTML>\n";
    seite.Replace("\n", "\r\n");
    try
    {
        CFile datei(strPfad, CFile::modeCreate | CFile::modeWrite);
        datei.Write(static_cast<LPCTSTR>(seite), static_cast<UINT>(seite.GetLength()));
        datei.Close();
    }
    catch (CFileException* pFehler)
    {
        // The exception arrives as a pointer, which the handler has to release itself.
        pFehler->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL Oeffne(const CString& strPfad, int nZiel)
{
    // Another program reads the page by the system's form of its path.
    const CString seite = AfxResolvePath(strPfad);
    const char* pProgramm = nZiel == 1 ? "WINWORD.EXE" : "EXCEL.EXE";
    HKEY hSchluessel = nullptr;
    CString ordner;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE,
                     CString("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\APP PATHS\\") + pProgramm, 0,
                     KEY_READ, &hSchluessel) == ERROR_SUCCESS)
    {
        // Zero-filled and offered one byte short, so the text is terminated even when the registry
        // value is stored without its final zero.
        char puffer[4096] = {};
        DWORD dwGroesse = sizeof(puffer) - 1;
        DWORD dwTyp = 0;
        if (RegQueryValueEx(hSchluessel, "Path", nullptr, &dwTyp, reinterpret_cast<LPBYTE>(puffer),
                            &dwGroesse) == ERROR_SUCCESS)
            ordner = puffer;
        RegCloseKey(hSchluessel);
    }
    if (!ordner.IsEmpty())
    {
        if (ordner.Right(1) != "/" && ordner.Right(1) != "\\")
            ordner += "/";
        // A failed start is not the end: control falls through to the desktop's program, as it
        // does without a registry entry.
        if (AfxStartProgram({ordner + pProgramm, seite}) == ERROR_SUCCESS)
            return TRUE;
    }
    return AfxStartProgram({"xdg-open", seite}) == ERROR_SUCCESS;
}
} // namespace ListenHtml
