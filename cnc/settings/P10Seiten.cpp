/*
 * Ties the controls of the four P8/P10 dialogs to the fields of one P10Einstellung. All the work
 * is in the constructors: the base class takes the dialog and the settings object, then a list of
 * Binde calls pairs each control with its field. The binder follows the kind of value: choice,
 * switch, folder, length, angle or number. The fields belong to the caller's object and are edited
 * in place, so that object must outlive the pages. No field is bound on two pages, so the pages
 * cannot overwrite each other's values.
 */
#include "cnc/settings/MaschinenSeiten.h"

#include "sprache/common/ids/MaschinenEinstellungIds.h"

// The dialog's controls do not exist yet while a constructor runs, so the calls here can only note
// which control goes with which field; values can move only once the page has its window.
CPropertyP10Allgemein::CPropertyP10Allgemein(P10Einstellung& einstellung)
    : CMaschinenSeite(IDD_PROP_P10_ALLGEMEIN, einstellung)
{
    // A radio group is bound by a single id and keeps its choice as one number in the field, so
    // the order of the buttons in the dialog is part of what the stored value means.
    BindeRadio(IDC_P10A_BAUTEIL_AUSWAHL, einstellung.m_nBauteilAuswahl);
    BindeRadio(IDC_P10A_SPARRENNAGEL, einstellung.m_nSparrennagelBohrung);
    BindeRadio(IDC_P10A_PFETTENMARKIERUNG, einstellung.m_nPfettenMarkierung);
    BindeRadio(IDC_P10A_HAUSGRUND, einstellung.m_nHausgrundMarkierung);
    BindeRadio(IDC_P10A_HAUSGRUND_POSITION, einstellung.m_nHausgrundMarkierungPosition);
    BindeRadio(IDC_P10A_ZUSAMMENFASSEN, einstellung.m_nZusammenfassen);
    BindeRadio(IDC_P10A_WINDOWS_EINZELSTAB, einstellung.m_nWindowsEinzelstab);
    BindeCheck(IDC_P10A_STARTEN, einstellung.m_nEinzelstabStarten);
    BindeCheck(IDC_P10A_HOBELN, einstellung.m_nUeberstandHobeln);
    // These four boxes share the one field m_Hobeln, each owning a single flag of it, while the
    // two boxes above have a field each. With top and left ticked, the field holds kObenHobeln and
    // kLinksHobeln together.
    BindeCheck(IDC_P10A_OBEN, einstellung.m_Hobeln, kObenHobeln);
    BindeCheck(IDC_P10A_UNTEN, einstellung.m_Hobeln, kUntenHobeln);
    BindeCheck(IDC_P10A_RECHTS, einstellung.m_Hobeln, kRechtsHobeln);
    BindeCheck(IDC_P10A_LINKS, einstellung.m_Hobeln, kLinksHobeln);
    BindeOrdner(IDC_P10A_DATENPFAD, einstellung.m_strDatenPfad);
    BindeOrdner(IDC_P10A_PROGRAMMPFAD, einstellung.m_strProgrammPfad);
    BindeLaenge(IDC_P10A_KLEINSTE_LAENGE, einstellung.m_dKleinsteBearbeitungslaenge);
    BindeNummer(IDC_P10A_PROGRAMMNUMMER, einstellung.m_nGewaehlteProgrammnummer);
}

CPropertyP10::CPropertyP10(P10Einstellung& einstellung) : CMaschinenSeite(IDD_PROP_P10, einstellung)
{
    // The one choice on this page; the four switches after it each fill a field of their own, so
    // none of them needs a flag.
    BindeRadio(IDC_P10_TRAUFSCHALUNG, einstellung.m_nTraufschalungMitStemmer);
    BindeCheck(IDC_P10_SPARREN_DREHEN, einstellung.m_nSparrenDrehen);
    BindeCheck(IDC_P10_ZANGENUNTERKANTE, einstellung.m_nZangenunterkanteMarkieren);
    BindeCheck(IDC_P10_TEILEN, einstellung.m_nAbgratungAuskehlungTeilen);
    BindeCheck(IDC_P10_TRAUFSCHALUNG_GRAT, einstellung.m_nTraufschalungBeiGratsparren);
}

CPropertyP10MD::CPropertyP10MD(P10Einstellung& einstellung) : CMaschinenSeite(IDD_PROP_P10_MD, einstellung)
{
    // Pairs each tool's check box with its flag in m_Flags. A further tool that is kept as a flag
    // needs one more row here and no other change in this constructor.
    static constexpr std::pair<int, EP10Flag> kWerkzeuge[] = {
        {IDC_P10MD_STEMMER_OBEN, kStemmerOben},
        {IDC_P10MD_STEMMER_UNTEN, kStemmerUnten},
        {IDC_P10MD_STEMMER_VORNE, kStemmerVorne},
        {IDC_P10MD_STEMMER_HINTEN, kStemmerHinten},
        {IDC_P10MD_MARKER_VORNE, kMarkerVorne},
        {IDC_P10MD_MARKER_HINTEN, kMarkerHinten},
        {IDC_P10MD_MARKER_UNTEN, kMarkerUnten},
        {IDC_P10MD_SCHLITZGERAET, kSchlitzgeraetHinten},
        {IDC_P10MD_P8, kP8Maschine},
        {IDC_P10MD_BOHRER_OBEN, kBohrerOben},
        {IDC_P10MD_BOHRER_UNTEN, kBohrerUnten},
        {IDC_P10MD_BOHRER_VORNE, kBohrerVorne},
        {IDC_P10MD_BOHRER_HINTEN, kBohrerHinten},
        {IDC_P10MD_VERTIKALFRAESE, kVertikalfraese},
        {IDC_P10MD_VERTIKALFRAESE_SCHWENKBAR, kVertikalfraeseSchwenkbar},
        {IDC_P10MD_FINGERFRAESE, kFingerfraese},
        {IDC_P10MD_WENDEAUTOMAT, kWendeautomat},
        {IDC_P10MD_HOBEL, kHobelAnsteuerbar},
        {IDC_P10MD_SPARRENNUMMER, kSparrennummer},
        {IDC_P10MD_PFETTENNUMMER, kPfettennummer},
        {IDC_P10MD_INKJET, kInkjet},
    };
    // All rows go to the same field, so a flag must stand in only one row: two boxes on one flag
    // would compete for it.
    for (const auto& [nId, flag] : kWerkzeuge)
        BindeCheck(nId, einstellung.m_Flags, flag);
    // These two are kept in fields of their own, outside m_Flags, and therefore cannot be rows of
    // the table.
    BindeCheck(IDC_P10MD_HERZKERVE, einstellung.m_nHerzkerveFreistechen);
    BindeCheck(IDC_P10MD_STELLBRETTFRAESE, einstellung.m_nStellbrettfraese);
}

CPropertyP10ME::CPropertyP10ME(P10Einstellung& einstellung) : CMaschinenSeite(IDD_PROP_P10_ME, einstellung)
{
    BindeLaenge(IDC_P10ME_SAEGENHUB, einstellung.m_dMaxSaegenhub);
    // Angles need their own binder, separate from the lengths around them; the field's kind
    // decides which of the two calls is right.
    BindeWinkel(IDC_P10ME_SAEGENNEIGUNG, einstellung.m_MaxSaegenneigung);
    BindeLaenge(IDC_P10ME_ZAPFENBREITE, einstellung.m_dZapfenBreite);
    BindeLaenge(IDC_P10ME_ZAPFENLAENGE, einstellung.m_dZapfenLaenge);
    BindeLaenge(IDC_P10ME_FINGERFRAESE, einstellung.m_dFingerfraese);
    BindeLaenge(IDC_P10ME_MIN_HOEHE, einstellung.m_dMinHoehe);
    BindeLaenge(IDC_P10ME_MAX_HOEHE, einstellung.m_dMaxHoehe);
    BindeLaenge(IDC_P10ME_MIN_BREITE, einstellung.m_dMinBreite);
    BindeLaenge(IDC_P10ME_MAX_BREITE, einstellung.m_dMaxBreite);
    BindeLaenge(IDC_P10ME_KERVENFRAESE_DURCHMESSER, einstellung.m_dKervenfraeseDurchmesser);
    // The smallest and largest angle are bound as two independent fields; nothing here compares
    // them, and the same holds for the height and width limits above.
    BindeWinkel(IDC_P10ME_KERVENFRAESE_MIN, einstellung.m_KervenfraeseMinWinkel);
    BindeWinkel(IDC_P10ME_KERVENFRAESE_MAX, einstellung.m_KervenfraeseMaxWinkel);
    BindeLaenge(IDC_P10ME_VERTIKALFRAESE_DURCHMESSER, einstellung.m_dVertikalfraeseDurchmesser);
    BindeLaenge(IDC_P10ME_VERTIKALFRAESE_TIEFE, einstellung.m_dVertikalfraeseEinstechtiefe);
    BindeLaenge(IDC_P10ME_VERTIKALFRAESE_BREITE, einstellung.m_dVertikalfraeseBreite);
    BindeLaenge(IDC_P10ME_BLATTFRAESE_DURCHMESSER, einstellung.m_dBlattfraeseDurchmesser);
    BindeWinkel(IDC_P10ME_BLATTFRAESE_MIN, einstellung.m_BlattfraeseMinWinkel);
    BindeWinkel(IDC_P10ME_BLATTFRAESE_MAX, einstellung.m_BlattfraeseMaxWinkel);
}
