// The process tests' view into a project file the program saved: `tam_auszug FILE.tam` prints the
// members as they are stored (name, kind, measures, machinings) and the number of stored objects of
// each class, as one JSON object; `tam_auszug --dump FILE.tam` prints the store's dump
// (core/store/StoreDump.h), one line each. The file is read as the store reads it on File > Open,
// without the start-up that recomputes the building, so the answer is what the file holds. Texts are
// written in the program's Windows-1252.
#include "app/shell/ProgrammTraegerFlaechenDienste.h"
#include "core/RefObjectArray.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/StoreDump.h"
#include "core/store/StoreHost.h"
#include "geometry/areas/Flaeche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/numbering/Nummern.h"
#include "model/roof/Dach.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/settings/GlobalSettings.h"
#include "platform/res/Library.h"
#include "values/text/LanguageStrings.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
// The store makes its working files beside the project's copy in a folder of its own.
class CAuszugHost : public CStoreHost
{
public:
    explicit CAuszugHost(CString strFolder) : m_strFolder(std::move(strFolder)) {}
    BOOL HasDocument() const override { return TRUE; }
    CString GetDocumentTitle() const override { return "Auszug"; }
    CString GetProjectExtension() const override { return ".tam"; }
    CString GetUserDataFolder() const override { return m_strFolder; }

private:
    CString m_strFolder;
};

std::string Json(const CString& text)
{
    std::string out = "\"";
    for (const char c : std::string(text.GetString()))
    {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Zahl(double d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", d);
    return text;
}

void SchreibeHolz(const CHolz& holz, bool bErstes)
{
    double dLaenge = 0.0, dBreite = 0.0, dHoehe = 0.0;
    holz.GetAbmessungenGedreht(CHolz::kMitKopfKoerpern, dLaenge, dBreite, dHoehe);
    std::string bearbeitungen;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (pBearbeitung)
            bearbeitungen += std::string(bearbeitungen.empty() ? "" : ", ") + "\"" +
                             pBearbeitung->GetRuntimeClass()->m_lpszClassName + "\"";
    // The bird's mouths and the other notches are the body's own faces, not machinings.
    CRefObjectArray<CFlaeche> kerven;
    holz.GetFlaechenNachArt(kerven, CHolz::kKervenFlaeche);
    std::printf("%s\n  {\"name\": %s, \"number\": %d, \"position\": %d, \"class\": \"%s\", \"kind\": %u, "
                "\"kind_name\": %s, \"hidden\": %s, \"length\": %s, \"width\": %s, \"height\": %s, "
                "\"section\": %s, \"parts\": %d, \"notch_faces\": %d, \"machinings\": [%s]}",
                bErstes ? "" : ",", Json(holz.GetBezeichnung()).c_str(), holz.GetNummer(),
                holz.GetPositionsNummer(1), holz.GetRuntimeClass()->m_lpszClassName,
                holz.GetBenutzerBezeichnung(),
                Json(LoadLanguageString(holz.GetBenutzerBezeichnung())).c_str(),
                holz.IstVerborgen() ? "true" : "false", Zahl(dLaenge).c_str(), Zahl(dBreite).c_str(),
                Zahl(dHoehe).c_str(), Json(holz.GetQuerschnittsText()).c_str(), holz.GetTeilAnzahl(),
                static_cast<int>(kerven.GetSize()), bearbeitungen.c_str());
}

// The program's own answers to what the numbering asks of a carrier plane (a dormer plane's side among
// them), but for the current storey, which a project entered and opened has as its roof-ground storey.
class CAuszugFlaechenDienste : public CProgrammTraegerFlaechenDienste
{
public:
    explicit CAuszugFlaechenDienste(const CGlobalSettings& settings)
        : CProgrammTraegerFlaechenDienste(settings)
    {
    }

    CGeschoss* GetAktuellesGeschoss() const override
    {
        CGeschoss* pGeschoss = nullptr;
        for (CTypIter<CBauvorhaben> wurzeln; CBauvorhaben* pWurzel = wurzeln.GetNext();)
            if (pWurzel->IsValid())
                pGeschoss = pWurzel->GetDachgrundGeschoss();
        return pGeschoss;
    }
};

// The stored objects by class, from the dump's lines ("<class> stored …").
std::map<std::string, int> KlassenImSpeicher(const std::vector<std::string>& dump)
{
    std::map<std::string, int> klassen;
    for (const std::string& zeile : dump)
        if (const size_t nLeer = zeile.find(' ');
            nLeer != std::string::npos && zeile.compare(nLeer, 8, " stored ") == 0)
            ++klassen[zeile.substr(0, nLeer)];
    return klassen;
}

int Auszug()
{
    const std::vector<std::string> dump = DumpStore(*GetDataBase());
    // The names the lists, drawings and machine files show: every consumer numbers before it shows.
    const CGlobalSettings settings;
    const CAuszugFlaechenDienste dienste(settings);
    CNummern nummern(CNummern::kAlle);
    std::printf("{\"members\": [");
    bool bErstes = true;
    for (CTypIter<CHolz> iter; CHolz* pHolz = iter.GetNext(); bErstes = false)
        SchreibeHolz(*pHolz, bErstes);
    std::printf("],\n\"classes\": {");
    bErstes = true;
    for (const auto& [klasse, nAnzahl] : KlassenImSpeicher(dump))
    {
        std::printf("%s\n  \"%s\": %d", bErstes ? "" : ",", klasse.c_str(), nAnzahl);
        bErstes = false;
    }
    std::printf("}}\n");
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const bool bDump = argc == 3 && std::strcmp(argv[1], "--dump") == 0;
    if (argc != 2 && !bDump)
    {
        std::fprintf(stderr, "usage: tam_auszug [--dump] FILE.tam\n");
        return 2;
    }
    const std::filesystem::path datei = std::filesystem::absolute(argv[argc - 1]);
    // The kind names are the program's German ones, from the language library of the program folder.
    HMODULE pSprache = LoadLibrary("Sprache");
    if (pSprache)
        AfxSetResourceHandle(pSprache);
    const std::filesystem::path arbeit =
        std::filesystem::temp_directory_path() / ("tam_auszug." + std::to_string(getpid()));
    std::filesystem::create_directories(arbeit);
    CAuszugHost host(CString((arbeit.string() + "/").c_str()));
    CStoreHost::Install(&host);
    int nUrsache = 0;
    int nErgebnis = 1;
    if (!GetDataBase()->Load(datei.c_str(), &nUrsache))
        std::fprintf(stderr, "tam_auszug: %s not read (cause %d)\n", datei.c_str(), nUrsache);
    else if (bDump)
    {
        for (const std::string& zeile : DumpStore(*GetDataBase()))
            std::printf("%s\n", zeile.c_str());
        nErgebnis = 0;
    }
    else
        nErgebnis = Auszug();
    // Closed as the document closes a project, so that what it held goes with it: the layered roof
    // bodies that the load linked into their chain too.
    EntferneSchichtDaecher();
    SchliesseDach();
    GetDataBase()->CloseStore(FALSE);
    ReleaseDeferred();
    CStoreHost::Install(nullptr);
    std::filesystem::remove_all(arbeit);
    if (pSprache)
        FreeLibrary(pSprache);
    return nErgebnis;
}
