#include "model/tests/fuzz/ModelFuzzInputs.h"

#include "core/LiveObjectReport.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBaseException.h"
#include "core/tests/fuzz/FuzzStore.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/exchange/AfmDatei.h"
#include "model/exchange/Dxf.h"
#include "model/exchange/GrundrissImport.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/lists/TransferListe.h"
#include "model/roof/Dach.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{
// The store's host as the document is: it answers the project's construction mode.
class CModellFuzzHost : public CFuzzStoreHost
{
public:
    BOOL GetConstructionMode(int& nMode) const override
    {
        const CBauvorhaben* pProjekt = GetBauvorhaben();
        if (!pProjekt)
            return FALSE;
        nMode = pProjekt->GetKonstruktionsart();
        return TRUE;
    }
};

// The program's document without its windows, over the store for one input: the project it
// opens or makes, the building computation started with it, and the close that takes it down.
// The boxes the model shows are recorded, as a user would have clicked them away.
class CFuzzDokument
{
public:
    CFuzzDokument() = default;
    ~CFuzzDokument() { Schliessen(); }
    CFuzzDokument(const CFuzzDokument&) = delete;
    CFuzzDokument& operator=(const CFuzzDokument&) = delete;

    // After the store read the project: its root chosen, old forms converted, the computation's
    // repair and start-up after loading; whether it went through (else the project is closed).
    bool StarteGeladenes()
    {
        const bool bGestartet = SwallowExceptions(
            [this]
            {
                GetDataBase()->CheckBuckets();
                WaehleProjekt();
                CBauvorhaben& projekt = *m_Umgebung.m_pProjekt;
                CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
                pBerechnung->Einschalten();
                projekt.KonvertiereAlteTeilwaende();
                projekt.UebernimmCadObjekte();
                if (projekt.GetKonstruktionsart() == CBauvorhaben::kMehrereSchichten &&
                    projekt.m_nDatenVersion < kUmwandlungUnter)
                    projekt.UebertrageBezugAlterInnenwaende();
                projekt.GeschosseNachLaden();
                pBerechnung->SetVollBerechnungAngefordert(FALSE);
                pBerechnung->NachLaden();
                AktualisiereHausGruende();
            });
        if (!bGestartet)
            Schliessen();
        return bGestartet;
    }

    // File > New: an empty project with its first full computation; whether the store opened.
    bool Neu()
    {
        int nCause = CDataBaseException::none;
        if (!GetDataBase()->Load(nullptr, &nCause))
            return false;
        m_Umgebung.m_pProjekt = new CBauvorhaben(1);
        m_Umgebung.m_pProjekt->AddToDataBase(FALSE);
        CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
        pBerechnung->SetVollBerechnungAngefordert(TRUE);
        pBerechnung->Initialisieren();
        AktualisiereHausGruende();
        return true;
    }

    // The measurement file's records into the project's roof-ground storey, then the building
    // computed, as the import does; a failure is told and what was built stays.
    void Importiere(const CCE_Bv& gebaeude)
    {
        CBauvorhaben& projekt = *m_Umgebung.m_pProjekt;
        Gemeldet(
            [&]
            {
                CGeschoss* pGeschoss = projekt.GetDachgrundGeschoss();
                if (!pGeschoss)
                    pGeschoss = projekt.NeuesGeschoss(DachgrundName(), 0.0, 0.0, 0.0, 0.0);
                GrundrissImport::GrundrissImportieren(*pGeschoss, gebaeude);
                GetGesamtBerechnung()->Berechnen(FALSE, TRUE, TRUE);
            });
    }

    // Ctrl+Q: the complete recalculation, its failures told.
    void Neuberechnen()
    {
        Gemeldet([] { KompletteNeuberechnung(); });
    }

    // The document's close: the computation switched off, the roof object and the store closed.
    // The document of a refused open goes the same way: its load may have made a roof object.
    void Schliessen()
    {
        if (m_Umgebung.m_pProjekt || !GetDataBase()->IsEmpty())
            if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
                pBerechnung->Abschalten();
        SchliesseDach();
        GetDataBase()->CloseStore(FALSE);
        m_Umgebung.m_pProjekt = nullptr;
    }

private:
    // Projects below this data version take the old inner walls' reference over after loading.
    static constexpr WORD kUmwandlungUnter = 18;

    // As the document chooses: every root checks itself; of several, the invalid ones go and the
    // last valid one is the project. Without one a new project is made.
    void WaehleProjekt()
    {
        std::vector<CBauvorhaben*> wurzeln;
        CTypIter<CBauvorhaben> iter;
        while (CRefObject* pObjekt = iter.GetNext())
            wurzeln.push_back(static_cast<CBauvorhaben*>(pObjekt));
        for (CBauvorhaben* pWurzel : wurzeln)
        {
            // The checks of a root may ask for the current root.
            m_Umgebung.m_pProjekt = pWurzel;
            if (pWurzel->IsValid())
                pWurzel->PruefeKonsistenz();
        }
        if (wurzeln.size() > 1)
        {
            m_Umgebung.m_pProjekt = nullptr;
            for (CBauvorhaben* pWurzel : wurzeln)
            {
                if (pWurzel->IsValid())
                    m_Umgebung.m_pProjekt = pWurzel;
                else
                    pWurzel->RemoveFromDataBase();
            }
        }
        if (!m_Umgebung.m_pProjekt)
        {
            m_Umgebung.m_pProjekt = new CBauvorhaben(0);
            m_Umgebung.m_pProjekt->AddToDataBase(FALSE);
        }
    }

    // Runs a command's work: a framework exception is the failure the user is told of.
    template <class Arbeit> static void Gemeldet(Arbeit arbeit)
    {
        try
        {
            arbeit();
        }
        catch (CException* e)
        {
            e->Delete();
        }
    }

    CModellFuzzHost m_Host;
    CFuzzStore m_Store{m_Host};
    CAufzeichnendeUmgebung m_Umgebung;
};

// The records read, and written back into geschrieben; false when the bytes are refused.
bool LiesUndSchreibe(const BYTE* pDaten, std::size_t nAnzahl, CCE_Bv& gebaeude, std::string& geschrieben)
{
    CMemFile datei(pDaten, static_cast<UINT>(nAnzahl));
    try
    {
        gebaeude.Lesen(datei);
    }
    catch (CFileException* e)
    {
        e->Delete();
        return false;
    }
    CMemFile ausgabe;
    gebaeude.Schreiben(ausgabe);
    geschrieben = ausgabe.GetData();
    return true;
}

// The file's bytes; empty when it cannot be read.
std::string DateiInhalt(const std::filesystem::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes opened as a project and closed, as the document does; whether the load's answer and
// its cause agree and a refused load left the store empty.
bool OeffneUndSchliesse(std::span<const std::uint8_t> data)
{
    CFuzzDokument dokument;
    int nCause = -1;
    if (const std::optional<bool> verdict = FuzzLoadVerdict("Haus.tam", data, nCause))
        return *verdict;
    if (nCause == CDataBaseException::none && dokument.StarteGeladenes())
        dokument.Neuberechnen();
    return true;
}
} // namespace

bool FuzzBauvorhaben(std::span<const std::uint8_t> data)
{
    const std::map<std::string, int> vorher = LiveObjectsByClass();
    if (!OeffneUndSchliesse(data))
        return false;
    const std::map<std::string, int> nachher = LiveObjectsByClass();
    if (nachher == vorher)
        return true;
    // What lives as long as the process (the store, the typed values and edge sets the model makes
    // at their first use) comes with the first open that needs it: an input has left something of
    // its own alive when a second open of it leaves more again.
    return OeffneUndSchliesse(data) && LiveObjectsByClass() == nachher;
}

bool FuzzMessdatei(std::span<const std::uint8_t> data)
{
    CCE_Bv gebaeude;
    std::string einmal;
    if (!LiesUndSchreibe(data.data(), data.size(), gebaeude, einmal))
        return true;
    CCE_Bv wieder;
    std::string zweimal;
    if (!LiesUndSchreibe(reinterpret_cast<const BYTE*>(einmal.data()), einmal.size(), wieder, zweimal) ||
        zweimal != einmal)
        return false;
    CFuzzDokument dokument;
    if (!dokument.Neu())
        return false;
    dokument.Importiere(gebaeude);
    return true;
}

bool FuzzDxf(std::span<const std::uint8_t> data)
{
    CDxf dxf;
    try
    {
        dxf.LiesText(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    }
    catch (CArchiveException* e)
    {
        e->Delete();
        return dxf.GetStrecken().empty() && dxf.GetBoegen().empty() && dxf.GetTexte().empty();
    }
    const auto endlich = [](const CDxf::SPunkt& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    for (const CDxf::SStrecke& s : dxf.GetStrecken())
        if (!endlich(s.a) || !endlich(s.b))
            return false;
    for (const CDxf::SBogen& b : dxf.GetBoegen())
        if (!endlich(b.mitte) || !std::isfinite(b.dRadius) || !std::isfinite(b.dBogen))
            return false;
    return true;
}

bool FuzzTransferListe(std::span<const std::uint8_t> data)
{
    // One folder of the process's own for every input, removed at its end: the list reads a path.
    static const struct SOrdner
    {
        SOrdner() { std::filesystem::create_directories(m_Pfad); }
        ~SOrdner()
        {
            std::error_code egal;
            std::filesystem::remove_all(m_Pfad, egal);
        }
        std::filesystem::path m_Pfad =
            std::filesystem::temp_directory_path() / ("tam-transfer-fuzz-" + std::to_string(::getpid()));
    } ordnerDesProzesses;
    const std::filesystem::path& ordner = ordnerDesProzesses.m_Pfad;
    const std::filesystem::path eingabe = ordner / "eingabe.HLZ";
    const std::filesystem::path einmal = ordner / "einmal.HLZ";
    const std::filesystem::path zweimal = ordner / "zweimal.HLZ";
    std::ofstream(eingabe, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    CTransferListe liste;
    try
    {
        liste.Lies(CString(eingabe.string()));
    }
    catch (const CTransferFileError&)
    {
        return true;
    }
    try
    {
        liste.Schreibe(CString(einmal.string()), CTransferSchreiber::kHolzliste);
        CTransferListe wieder;
        wieder.Lies(CString(einmal.string()));
        wieder.Schreibe(CString(zweimal.string()), CTransferSchreiber::kHolzliste);
    }
    catch (const CTransferFileError&)
    {
        return false;
    }
    return DateiInhalt(einmal) == DateiInhalt(zweimal);
}
