#include "cnc/transfer/MaschinenUebergabe.h"

#include "cnc/transfer/DlgBVNummer.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "dialogs/general/Cursor.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/general/TextEditor.h"
#include "model/groundplan/HausGrundMarker.h"
#include "model/members/Hobeln.h"
#include "model/members/Holz.h"
#include "platform/base/Path.h"
#include "platform/ui/Dialog.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CncIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// One trailing backslash goes.
CString OhneSchlussStrich(CString ordner)
{
    if (!ordner.IsEmpty() && ordner[ordner.GetLength() - 1] == '\\')
        ordner.Delete(ordner.GetLength() - 1);
    return ordner;
}

void SetzeInt(Int& wert, int n)
{
    SetzeGesetzt(wert, n);
}
} // namespace

CString CUebergabeUmgebung::GetMaschIni() const
{
    return GetPfad(PFAD_INITS, TRUE) + "MASCH.INI";
}

CMaschinenUebergabe::CMaschinenUebergabe()
{
    SetzeGesetzt(m_TextAbstand, 0.1);
}

CMaschinenUebergabe::~CMaschinenUebergabe()
{
    SchliesseFehlerDatei();
    EntferneKonvertDatei();
}

CMaschinenBearbeitung* CMaschinenUebergabe::SonderSchnittUmwandeln(const CPunkt&, int, const CPunkt&,
                                                                   const CEbene&, CObjKante*, CHolzFlaeche*)
{
    return nullptr;
}

BOOL CMaschinenUebergabe::SchnittErkennenMaschine(CESchnittArr&)
{
    return FALSE;
}

BOOL CMaschinenUebergabe::FreienSchnittErkennen(CESchnittArr&)
{
    return FALSE;
}

int CMaschinenUebergabe::HolzWerteSpeichern()
{
    return 0;
}

BOOL CMaschinenUebergabe::SaegeNutAnnehmen(int, int, BYTE, double, double, const CPunkt&, const CPunkt&)
{
    return TRUE;
}

BOOL CMaschinenUebergabe::SaegeNutWerte(int&, BYTE&, double&, double&, CPunkt&, CPunkt&)
{
    return FALSE;
}

void CMaschinenUebergabe::UebernehmeEinstellungen(const CMaschinenEinstellung& e)
{
    m_nSparrenPfettenMarkierung = e.GetInt("SparrenPfettenmarkierung");
    m_nHausgrundMarkierung = e.GetInt("Hausgrundmarkierung");
    m_nPositionHausgrundMarkierung = e.GetInt("Position Hausgrundmarkierung");
    m_nUeberstandHobeln = e.GetInt("Überstandsbereich Hobeln");
    m_strDatenPfad = e.GetText(m_nFamilie == kFamilieSchmidler ? "DatenPfad" : "DatenPfad EKP Programm");
    m_bProgrammStarten = e.GetInt("Einzelstabprogramm starten");
    m_strProgrammPfad = e.GetText("Pfad EKP Programm");
    m_dKleinsteHolzlaenge = e.GetKleinsteHolzlaenge();
    m_bAlleUebergeben = e.GetInt("Alle übergeben");
    m_bZusammenfassen = e.GetInt("Zusammenfassen");
    m_bSparrenDrehen = e.GetInt("Sparren drehen");
    m_bZangenunterkanteMarkieren = e.GetInt("Zangenunterkante markieren");
}

BOOL CMaschinenUebergabe::LeseEinstellungen()
{
    int nHobelSchalter = 0;
    switch (m_nFamilie)
    {
    case kFamilieK1:
    {
        m_strTitel = LoadLanguageString(IDS_TITEL_HUNDEGGER);
        const K1Einstellung e;
        UebernehmeEinstellungen(e);
        nHobelSchalter = e.GetHobelSchalter();
        m_bVerdeckteKerven = e.GetInt("verdeckte Kerven");
        m_bPfettenbreiteBeiKerven = e.GetInt("Pfettenbreite bei Kerven");
        m_bMarkierungMitText = e.GetInt("Markierung mit Text");
        m_bInkjet = e.GetInt("Inkjet vorhanden");
        SetzeInt(m_SchreiberVorhanden, e.GetInt("Schreiber vorhanden"));
        SetzeInt(m_Holzbeschriftung, e.GetInt("Holzbeschriftung"));
        SetzeInt(m_BeschriftungAutomatisch, e.GetInt("Beschriftung automatisch"));
        SetzeGesetzt(m_TextAbstand, e.GetTextAbstand());
        SetzeInt(m_PfettenanfangBeschriften, e.GetInt("Pfettenanfang beschriften"));
        SetzeInt(m_SchraegeMarkierungen, e.GetInt("schraege Markierungen"));
        m_nKervenOption = 0;
        if (m_bNummerierungslauf)
        {
            // A numbering run computes records only: nothing that marks, plans or leaves members out.
            m_nSparrenPfettenMarkierung = m_nHausgrundMarkierung = m_nUeberstandHobeln = 0;
            m_strDatenPfad = GetPfad(PFAD_PROGRAMM, FALSE);
            m_dKleinsteHolzlaenge = 0.0;
            m_bAlleUebergeben = 0;
            m_bZusammenfassen = 1;
            m_bSparrenDrehen = 0;
            m_bZangenunterkanteMarkieren = m_bVerdeckteKerven = m_bPfettenbreiteBeiKerven = 0;
            m_bMarkierungMitText = 0;
        }
        break;
    }
    case kFamilieP10:
    {
        m_strTitel = LoadLanguageString(IDS_TITEL_HUNDEGGER);
        const P10Einstellung e;
        UebernehmeEinstellungen(e);
        nHobelSchalter = e.GetHobelSchalter();
        const int nFlags = e.GetFlags();
        m_nKervenOption = (nFlags & P10Einstellung::kKervenAus) ? 0 : 1;
        m_bInkjet = (nFlags & P10Einstellung::kInkjet) ? 1 : 0;
        if (m_bInkjet)
        {
            m_bMarkierungMitText = (nFlags & P10Einstellung::kMarkierungMitText) ? 1 : 0;
            SetzeInt(m_PfettenanfangBeschriften,
                     (nFlags & P10Einstellung::kPfettenanfangBeschriften) ? 1 : 0);
        }
        else
            SetzeInt(m_PfettenanfangBeschriften, 2);
        break;
    }
    case kFamilieMafell:
    {
        m_strTitel = LoadLanguageString(IDS_TITEL_MAFELL);
        UebernehmeEinstellungen(MafellEinstellung());
        m_nPositionHausgrundMarkierung = m_nUeberstandHobeln = 0;
        m_nKervenOption = 1;
        break;
    }
    case kFamilieSPL160:
    case kFamilieSPL270:
        m_strTitel = LoadLanguageString(IDS_TITEL_BURMEK);
        if (m_nFamilie == kFamilieSPL160)
            UebernehmeEinstellungen(SPL160Einstellung());
        else
            UebernehmeEinstellungen(SPL270Einstellung());
        m_nPositionHausgrundMarkierung = 0;
        m_nKervenOption = 1;
        break;
    case kFamilieSchmidler:
    {
        m_strTitel = LoadLanguageString(IDS_TITEL_SCHMIDLER);
        const SchmidlerEinstellung e;
        UebernehmeEinstellungen(e);
        nHobelSchalter = e.GetHobelSchalter();
        m_bProgrammStarten = 0;
        m_strProgrammPfad.Empty();
        m_nKervenOption = e.GetInt("Testparameter GratKehlkerve") == 0 ? 1 : 0;
        break;
    }
    default:
        TamrolMessageBoxId(IDS_MASCHINE_NICHT_IMPLEMENTIERT, MB_OK | MB_ICONINFORMATION, 0);
        return FALSE;
    }
    // The planed sides as side digits, closed by "0"; Schmidler counts left and right the other way.
    struct SHobelSeite
    {
        int nBit;
        char cSeite;
    };
    static constexpr SHobelSeite kSeitenK1[] = {{CMaschinenEinstellung::kObenHobeln, '1'},
                                                {CMaschinenEinstellung::kRechtsHobeln, '2'},
                                                {CMaschinenEinstellung::kUntenHobeln, '3'},
                                                {CMaschinenEinstellung::kLinksHobeln, '4'}};
    static constexpr SHobelSeite kSeitenSchmidler[] = {{CMaschinenEinstellung::kObenHobeln, '1'},
                                                       {CMaschinenEinstellung::kLinksHobeln, '2'},
                                                       {CMaschinenEinstellung::kUntenHobeln, '3'},
                                                       {CMaschinenEinstellung::kRechtsHobeln, '4'}};
    m_strHobelSeiten.Empty();
    for (const SHobelSeite& seite : m_nFamilie == kFamilieSchmidler ? kSeitenSchmidler : kSeitenK1)
        if (nHobelSchalter & seite.nBit)
            m_strHobelSeiten += seite.cSeite;
    m_strHobelSeiten += '0';
    m_strDatenPfad = OhneSchlussStrich(m_strDatenPfad);
    m_strProgrammPfad = OhneSchlussStrich(m_strProgrammPfad);
    return TRUE;
}

BOOL CMaschinenUebergabe::Uebergeben(CHolz* pHolz)
{
    const BOOL bErgebnis = UebergebeHoelzer(pHolz);
    // The conversion file lives for one run only, whatever became of it.
    EntferneKonvertDatei();
    return bErgebnis;
}

BOOL CMaschinenUebergabe::UebergebeHoelzer(CHolz* pHolz)
{
    if (!LeseEinstellungen())
        return FALSE;
    if (m_nUeberstandHobeln)
        m_pHobeln = new CHobeln;
    if (m_nHausgrundMarkierung > 0)
        m_pHausGrundMarker = std::make_unique<CHausGrundMarker>();
    if (!ZielpfadPruefen())
        return FALSE;
    if (!m_bNummerierungslauf)
    {
        // Cancel in the project-number dialog ends the run before anything is written.
        CDlgBV_Nummer dialog(*this);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        if (!SammleHoelzer(pHolz))
        {
            TamrolMessageBoxEx(LoadLanguageString(IDS_KEIN_HOLZ), m_strTitel, MB_OK | MB_ICONINFORMATION, 0);
            return FALSE;
        }
    }
    if (!DateienOeffnen())
    {
        HoelzerFreigeben();
        return FALSE;
    }
    if (m_bMarkierungMitText && m_ZweiteHoelzer.GetSize() == 0)
        m_bMarkierungMitText = 0;
    // Every member held back for the second pass: they pass once, in the first.
    if (m_Hoelzer.GetSize() == 0)
    {
        m_Hoelzer.Copy(m_ZweiteHoelzer);
        m_ZweiteHoelzer.RemoveAll();
    }
    BOOL bDurchgelaufen = TRUE;
    {
        // The wait cursor while the members pass, not over the questions and messages around them.
        const CCursor warten(IDC_WAIT, TRUE);
        bDurchgelaufen = DurchlaufUndSchreiben();
        if (bDurchgelaufen && m_ZweiteHoelzer.GetSize() > 0)
        {
            m_Hoelzer.Copy(m_ZweiteHoelzer);
            m_ZweiteHoelzer.RemoveAll();
            bDurchgelaufen = DurchlaufUndSchreiben();
        }
    }
    SchliesseFehlerDatei();
    SchliesseKonvertDatei();
    if (!bDurchgelaufen)
    {
        // A pass that failed writes no machine file; the user learns where it stopped and why.
        HoelzerFreigeben();
        m_Hoelzer.RemoveAll();
        m_ZweiteHoelzer.RemoveAll();
        if (!m_bNummerierungslauf)
        {
            TamrolMessageBoxEx(m_strDurchlaufFehler, m_strTitel, MB_OK | MB_ICONSTOP, 0);
            OeffneImTextEditor(GetTextEditor(), AfxResolvePath(m_strFehlerDatei));
        }
        return FALSE;
    }
    if (m_bNummerierungslauf)
        return TRUE;
    // A writer that cannot finish has told the user why no machine file was written.
    const BOOL bFertig = Abschliessen();
    // The editor is another program: it gets the file's name as the system spells it.
    if (m_bFehlerZeigen)
        OeffneImTextEditor(GetTextEditor(), AfxResolvePath(m_strFehlerDatei));
    return bFertig;
}

BOOL CMaschinenUebergabe::DurchlaufUndSchreiben()
{
    // The pass empties the members array as it goes, except in a numbering run, which leaves the
    // records on the members for its caller to read, and after a failure.
    if (!HoelzerDurchlaufen())
        return FALSE;
    Schreiben();
    return TRUE;
}

void CMaschinenUebergabe::HoelzerFreigeben()
{
    for (const CRefObjectArray<CHolz>* pHoelzer : {&m_Hoelzer, &m_ZweiteHoelzer})
        for (int i = pHoelzer->m_nBase; i <= pHoelzer->GetUpperBound(); ++i)
            if (CHolz* pHolz = pHoelzer->GetAt(i))
            {
                m_pAktuellesHolz = pHolz;
                LeereMaschinenListe(TRUE);
            }
    m_pAktuellesHolz = nullptr;
}
