/*
 * Runs one hand-off of members to a joinery machine and supplies the neutral defaults that machine
 * writers may override. Uebergeben wraps UebergebeHoelzer, which first has LeseEinstellungen turn
 * the section of the family in m_nFamilie into the common member fields; the later steps read only
 * those fields. Members travel through m_Hoelzer and m_ZweiteHoelzer, and DurchlaufUndSchreiben is
 * run once for each filled array. File handling, member collection and the machine format lie
 * behind calls made here in a fixed order. A numbering run takes the same path but skips the
 * dialog, the collection and the finish.
 */
#include "cnc/transfer/MaschinenUebergabe.h"

#include "cnc/records/MaschinenSchnitte.h"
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
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// One trailing backslash goes.
CString OhneSchlussStrich(CString ordner)
{
    // The empty test comes first because the index would otherwise be -1. "D:\CNC\" becomes
    // "D:\CNC"; of two closing backslashes one stays.
    if (!ordner.IsEmpty() && ordner[ordner.GetLength() - 1] == '\\')
        ordner.Delete(ordner.GetLength() - 1);
    return ordner;
}

// The int parameter converts flags and settings fields first, so SetzeGesetzt gets the same type
// from every caller.
void SetzeInt(Int& wert, int n)
{
    SetzeGesetzt(wert, n);
}
} // namespace

CString CUebergabeUmgebung::GetMaschIni() const
{
    CString ordner = GetPfad(PFAD_INITS, TRUE);
    // Without a settings folder the file goes where the installation keeps it; writing it makes
    // the folder.
    if (ordner.IsEmpty())
        ordner = GetProgrammPfad(FALSE) + LoadLanguageString(IDS_FOLDER_INITS) + "\\";
    // The name is appended without a separator, so ordner has to end in a backslash here; the
    // fallback above adds its own.
    return ordner + "MASCH.INI";
}

CMaschinenUebergabe::CMaschinenUebergabe()
{
    // Of the branches in LeseEinstellungen only K1 replaces this spacing; the other families keep
    // 0.1.
    SetzeGesetzt(m_TextAbstand, 0.1);
}

CMaschinenUebergabe::~CMaschinenUebergabe()
{
    // Covers runs that end before their own closing step, for example when DateienOeffnen fails,
    // and an exception that skips the cleanup in Uebergeben.
    SchliesseFehlerDatei();
    EntferneKonvertDatei();
}

std::unique_ptr<CMaschinenSaegeNut> CMaschinenUebergabe::ErzeugeSaegeNut(const CPunkt&, int, const CPunkt&,
                                                                         const CEbene&, CObjKante*,
                                                                         CHolzFlaeche*)
{
    return nullptr;
}

// Needs LeseEinstellungen to have run, since both the folder and the message title come from
// there. A missing folder is reported, not created.
BOOL CMaschinenUebergabe::ZielpfadPruefen()
{
    // The platform knows no drives: a folder that is not there has no volume to answer either.
    if (FolderExists(m_strDatenPfad) && BleibtImOrdner(m_strDatenPfad))
        return TRUE;
    CString text;
    text.Format(LoadLanguageString(IDS_ZIELPFAD_FEHLT), m_strDatenPfad.GetString());
    TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONINFORMATION, 0);
    return FALSE;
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

BOOL CMaschinenUebergabe::AkzeptiereSaegeNut(int, int, BYTE, double, double, const CPunkt&, const CPunkt&)
{
    return TRUE;
}

void CMaschinenUebergabe::BerechneSaegeNut(int&, BYTE&, double&, double&, CPunkt&, CPunkt&) {}

// E needs no common base, only these ten field names; P10 names several keys differently and is
// therefore copied field by field. The template body stands in this source file, so a call from
// another one finds no definition to instantiate.
template <class E> void CMaschinenUebergabe::UebernehmeEinstellungen(const E& e)
{
    m_nSparrenPfettenMarkierung = e.m_nSparrenPfettenMarkierung;
    m_nHausgrundMarkierung = e.m_nHausgrundMarkierung;
    m_strDatenPfad = e.m_strDatenPfad;
    m_bProgrammStarten = e.m_nEinzelstabStarten;
    m_strProgrammPfad = e.m_strProgrammPfad;
    m_dKleinsteHolzlaenge = e.m_dKleinsteHolzlaenge;
    m_bAlleUebergeben = e.m_nAlleUebergeben;
    m_bZusammenfassen = e.m_nZusammenfassen;
    m_bSparrenDrehen = e.m_nSparrenDrehen;
    m_bZangenunterkanteMarkieren = e.m_nZangenunterkanteMarkieren;
}

BOOL CMaschinenUebergabe::LeseEinstellungen()
{
    // Assigned by the K1, P10 and Schmidler branches only; for Mafell and the SPL families it
    // stays as constructed.
    SHobelSeiten hobeln;
    // The settings were read; a section that could not be written back ends the hand-off, except
    // in a numbering run, which keeps no file.
    BOOL bGespeichert = TRUE;
    switch (m_nFamilie)
    {
    case kFamilieK1:
    {
        m_strTitel = LoadLanguageString(IDS_TITEL_HUNDEGGER);
        const K1Einstellung e;
        // The short circuit keeps a numbering run from calling MeldeEinstellungsFehler at all. The
        // values are taken over even after a failure; the test behind the switch then ends the
        // run.
        bGespeichert = m_bNummerierungslauf || MeldeEinstellungsFehler(e, m_strTitel);
        UebernehmeEinstellungen(e);
        m_nPositionHausgrundMarkierung = e.m_nPositionHausgrundMarkierung;
        m_nUeberstandHobeln = e.m_nUeberstandHobeln;
        hobeln = e.m_Hobeln;
        m_bVerdeckteKerven = e.m_nVerdeckteKerven;
        m_bPfettenbreiteBeiKerven = e.m_nPfettenbreiteBeiKerven;
        m_bMarkierungMitText = e.m_nMarkierungMitText;
        m_bInkjet = e.m_nInkjetVorhanden;
        SetzeInt(m_SchreiberVorhanden, e.m_nSchreiberVorhanden);
        SetzeInt(m_Holzbeschriftung, e.m_nHolzbeschriftung);
        SetzeInt(m_BeschriftungAutomatisch, e.m_nBeschriftungAutomatisch);
        SetzeGesetzt(m_TextAbstand, e.m_dAbstand);
        SetzeInt(m_PfettenanfangBeschriften, e.m_nPfettenanfangBeschriften);
        SetzeInt(m_SchraegeMarkierungen, e.m_nSchraegeMarkierungen);
        // 0 means no replacement notches in place of oblique seats. K1 has this fixed, Mafell and
        // SPL are fixed at 1, while P10 and Schmidler derive it from their settings.
        m_nKervenOption = 0;
        // Has to follow the assignments above, which would otherwise put the section's values
        // back.
        if (m_bNummerierungslauf)
        {
            // A numbering run computes records only: nothing that marks, plans or leaves members out.
            m_nSparrenPfettenMarkierung = m_nHausgrundMarkierung = m_nUeberstandHobeln = 0;
            // ZielpfadPruefen runs in a numbering run too, so the path is pointed at the program
            // folder and the result does not depend on the machine's configured data folder.
            m_strDatenPfad = GetPfad(PFAD_PROGRAMM, FALSE);
            // Pieces must be longer than this limit, so 0.0 leaves out no piece that has a length.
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
        bGespeichert = m_bNummerierungslauf || MeldeEinstellungsFehler(e, m_strTitel);
        m_nSparrenPfettenMarkierung = e.m_nPfettenMarkierung;
        m_nHausgrundMarkierung = e.m_nHausgrundMarkierung;
        m_nPositionHausgrundMarkierung = e.m_nHausgrundMarkierungPosition;
        m_nUeberstandHobeln = e.m_nUeberstandHobeln;
        m_strDatenPfad = e.m_strDatenPfad;
        m_bProgrammStarten = e.m_nEinzelstabStarten;
        m_strProgrammPfad = e.m_strProgrammPfad;
        m_dKleinsteHolzlaenge = e.m_dKleinsteBearbeitungslaenge;
        m_bAlleUebergeben = e.m_nBauteilAuswahl;
        m_bZusammenfassen = e.m_nZusammenfassen;
        m_bSparrenDrehen = e.m_nSparrenDrehen;
        m_bZangenunterkanteMarkieren = e.m_nZangenunterkanteMarkieren;
        hobeln = e.m_Hobeln;
        // The sense is inverted: with the kFingerfraese flag set the option is 0, without it
        // replacement notches are made.
        m_nKervenOption = e.m_Flags.Ist(kFingerfraese) ? 0 : 1;
        m_bInkjet = e.m_Flags.Ist(kInkjet) ? 1 : 0;
        // With inkjet the two flags give 0 or 1 each. Without it m_PfettenanfangBeschriften gets
        // the third value 2, and m_bMarkierungMitText is not touched, so a fresh object keeps its
        // 0.
        if (m_bInkjet)
        {
            m_bMarkierungMitText = e.m_Flags.Ist(kPfettennummer) ? 1 : 0;
            SetzeInt(m_PfettenanfangBeschriften, e.m_Flags.Ist(kSparrennummer) ? 1 : 0);
        }
        else
            SetzeInt(m_PfettenanfangBeschriften, 2);
        break;
    }
    case kFamilieMafell:
    {
        m_strTitel = LoadLanguageString(IDS_TITEL_MAFELL);
        const MafellEinstellung e;
        bGespeichert = MeldeEinstellungsFehler(e, m_strTitel);
        UebernehmeEinstellungen(e);
        m_nPositionHausgrundMarkierung = m_nUeberstandHobeln = 0;
        m_nKervenOption = 1;
        break;
    }
    case kFamilieSPL160:
    case kFamilieSPL270:
    {
        m_strTitel = LoadLanguageString(IDS_TITEL_BURMEK);
        // The two sections are separate types, so each needs its own object and its own
        // instantiation of UebernehmeEinstellungen.
        if (m_nFamilie == kFamilieSPL160)
        {
            const SPL160Einstellung e;
            bGespeichert = MeldeEinstellungsFehler(e, m_strTitel);
            UebernehmeEinstellungen(e);
            m_nUeberstandHobeln = e.m_nUeberstandHobeln;
        }
        else
        {
            const SPL270Einstellung e;
            bGespeichert = MeldeEinstellungsFehler(e, m_strTitel);
            UebernehmeEinstellungen(e);
            m_nUeberstandHobeln = e.m_nUeberstandHobeln;
        }
        m_nPositionHausgrundMarkierung = 0;
        m_nKervenOption = 1;
        break;
    }
    case kFamilieSchmidler:
    {
        m_strTitel = LoadLanguageString(IDS_TITEL_SCHMIDLER);
        const SchmidlerEinstellung e;
        bGespeichert = MeldeEinstellungsFehler(e, m_strTitel);
        m_nSparrenPfettenMarkierung = e.m_nSparrenPfettenMarkierung;
        m_nHausgrundMarkierung = e.m_nHausgrundMarkierung;
        m_nPositionHausgrundMarkierung = e.m_nPositionHausgrundMarkierung;
        m_nUeberstandHobeln = e.m_nUeberstandHobeln;
        m_strDatenPfad = e.m_strDatenPfad;
        m_dKleinsteHolzlaenge = e.m_dKleinsteHolzlaenge;
        m_bAlleUebergeben = e.m_nAlleUebergeben;
        m_bZusammenfassen = e.m_nZusammenfassen;
        m_bSparrenDrehen = e.m_nSparrenDrehen;
        m_bZangenunterkanteMarkieren = e.m_nZangenunterkanteMarkieren;
        hobeln = e.m_Hobeln;
        // This branch takes no program settings from the section, so both fields are set to "start
        // nothing" explicitly.
        m_bProgrammStarten = 0;
        m_strProgrammPfad.Empty();
        m_nKervenOption = e.m_nTestGratKehlkerve == 0 ? 1 : 0;
        break;
    }
    // Also reached with kKeineFamilie, the field's initial value: whoever creates the object must
    // set m_nFamilie before the run.
    default:
        TamrolMessageBoxId(IDS_MASCHINE_NICHT_IMPLEMENTIERT, MB_OK | MB_ICONINFORMATION, 0);
        return FALSE;
    }
    if (!bGespeichert)
        return FALSE;
    // The planed sides as side digits, closed by "0"; Schmidler counts left and right the other way.
    struct SHobelSeite
    {
        EHobelSeite seite;
        char cZiffer;
    };
    // With top and left planed, K1 numbering gives "140" and Schmidler numbering "120". The digits
    // follow the order of the table. Both tables need the same length, because the conditional in
    // the loop below yields an array only when the two types match.
    static constexpr SHobelSeite kSeitenK1[] = {
        {kObenHobeln, '1'}, {kRechtsHobeln, '2'}, {kUntenHobeln, '3'}, {kLinksHobeln, '4'}};
    static constexpr SHobelSeite kSeitenSchmidler[] = {
        {kObenHobeln, '1'}, {kLinksHobeln, '2'}, {kUntenHobeln, '3'}, {kRechtsHobeln, '4'}};
    m_strHobelSeiten.Empty();
    for (const SHobelSeite& seite : m_nFamilie == kFamilieSchmidler ? kSeitenSchmidler : kSeitenK1)
        if (hobeln.Ist(seite.seite))
            m_strHobelSeiten += seite.cZiffer;
    m_strHobelSeiten += '0';
    m_strDatenPfad = OhneSchlussStrich(m_strDatenPfad);
    m_strProgrammPfad = OhneSchlussStrich(m_strProgrammPfad);
    return TRUE;
}

// Every return of UebergebeHoelzer passes through this one cleanup, so new early exits there need
// no removal of their own.
BOOL CMaschinenUebergabe::Uebergeben(CHolz* pHolz)
{
    const BOOL bErgebnis = UebergebeHoelzer(pHolz);
    // The conversion file lives for one run only, whatever became of it.
    EntferneKonvertDatei();
    return bErgebnis;
}

BOOL CMaschinenUebergabe::UebergebeHoelzer(CHolz* pHolz)
{
    // First because everything after it depends on the fields it fills: the planing option, the
    // marker option, the folder and the message title.
    if (!LeseEinstellungen())
        return FALSE;
    if (m_nUeberstandHobeln)
        m_pHobeln = new CHobeln;
    if (m_nHausgrundMarkierung > 0)
        m_pHausGrundMarker = std::make_unique<CHausGrundMarker>();
    // Checked before the dialog, so the user is not asked for a project number when the folder is
    // missing.
    if (!ZielpfadPruefen())
        return FALSE;
    // A numbering run ignores pHolz and collects nothing; its caller must have filled m_Hoelzer
    // beforehand.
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
        // The collected members already carry record lists at this point, so this exit has to
        // release them; the earlier exits have none to release.
        HoelzerFreigeben();
        return FALSE;
    }
    // Must precede the move below: that empties m_ZweiteHoelzer, and the test would then switch
    // the text off although purlins were held back.
    if (m_bMarkierungMitText && m_ZweiteHoelzer.GetSize() == 0)
        m_bMarkierungMitText = 0;
    // Every member held back for the second pass: they pass once, in the first.
    if (m_Hoelzer.GetSize() == 0)
    {
        // With no members and three purlins, the three move to the first array, the second becomes
        // empty and the second pass does not happen.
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
            // The pass reads m_Hoelzer only, so the held-back members have to move there. After a
            // failed first pass they are not tried.
            m_Hoelzer.Copy(m_ZweiteHoelzer);
            m_ZweiteHoelzer.RemoveAll();
            bDurchgelaufen = DurchlaufUndSchreiben();
        }
    }
    // Closing flushes buffered lines before the editor opens the report and before Abschliessen
    // uses the conversion file, which is therefore only closed here and removed later by
    // Uebergeben.
    SchliesseFehlerDatei();
    SchliesseKonvertDatei();
    if (!bDurchgelaufen)
    {
        // A pass that failed writes no machine file; the user learns where it stopped and why.
        HoelzerFreigeben();
        m_Hoelzer.RemoveAll();
        m_ZweiteHoelzer.RemoveAll();
        // A numbering run fails silently towards the user; its caller can read the cause through
        // GetDurchlaufFehler.
        if (!m_bNummerierungslauf)
        {
            TamrolMessageBoxEx(m_strDurchlaufFehler, m_strTitel, MB_OK | MB_ICONSTOP, 0);
            OeffneImTextEditor(GetTextEditor(), AfxResolvePath(m_strFehlerDatei));
        }
        return FALSE;
    }
    // Leaves before Abschliessen, and without releasing the record lists, which the caller still
    // reads.
    if (m_bNummerierungslauf)
        return TRUE;
    // A writer that cannot finish has told the user why no machine file was written.
    const BOOL bFertig = Abschliessen();
    // The editor is another program: it gets the file's name as the system spells it.
    if (m_bFehlerZeigen)
        OeffneImTextEditor(GetTextEditor(), AfxResolvePath(m_strFehlerDatei));
    // Messages in the error file do not change the answer: a run with reported problems still
    // succeeds when the writer finished.
    return bFertig;
}

BOOL CMaschinenUebergabe::DurchlaufUndSchreiben()
{
    // The pass empties the members array as it goes, except in a numbering run, which leaves the
    // records on the members for its caller to read, and after a failure.
    if (!HoelzerDurchlaufen())
        return FALSE;
    // Called once per successful pass, so a run with held-back members reaches it twice before the
    // single Abschliessen. A writer must add to its output here, not start it anew.
    Schreiben();
    return TRUE;
}

// Walks the two arrays, so it has to be called before they are emptied. Null entries are skipped.
void CMaschinenUebergabe::HoelzerFreigeben()
{
    for (const CRefObjectArray<CHolz>* pHoelzer : {&m_Hoelzer, &m_ZweiteHoelzer})
        for (int i = pHoelzer->m_nBase; i <= pHoelzer->GetUpperBound(); ++i)
            if (CHolz* pHolz = pHoelzer->GetAt(i))
            {
                // LeereMaschinenListe works on the current member, hence the pointer is set for
                // each one. SetzeAktuellesHolz is not needed, as deleting records uses no frame or
                // measures.
                m_pAktuellesHolz = pHolz;
                LeereMaschinenListe(TRUE);
            }
    // Leaves no member current whose list has just been deleted.
    m_pAktuellesHolz = nullptr;
}
