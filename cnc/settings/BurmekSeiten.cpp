/*
 * Ties the controls of the SPL160 and SPL270 setting pages to members of each machine's settings
 * object. The two machines share many settings under different control ids, so the ids lie in
 * constant tables, and the templates BindeAllgemein and BindeGeraete bind one table to one object.
 * The page constructors call them and then add what just one machine has. No window exists at that
 * point: the base page stores the bindings and moves the values when the page is shown or left.
 */
#include "cnc/settings/MaschinenSeiten.h"

#include "sprache/common/ids/MaschinenEinstellungIds.h"

// What the two Burmek machines' general pages share, by its control on each page's dialog.
struct SBurmekAllgemein
{
    // The order of these members is the order in which the tables below are filled. They are all
    // plain ints, so two swapped ids still compile and tie a control to the wrong setting.
    int nAlleUebergeben, nMarkierung, nHausgrund, nZusammenfassen, nStarten, nHobeln, nKervenLotrecht,
        nSparrenDrehen, nZangenunterkante, nZangenUmkanten, nDatenPfad, nProgrammPfad, nKleinsteLaenge;
};

// And what their device pages share.
struct SBurmekGeraete
{
    // Filled by position as well; a new device needs its id at the same place in both tables and a
    // line in BindeGeraete.
    int nBohrerHorizontal, nBohrerVertikal, nMarkiergeraet, nHobel, nSeitenhobel, nKervenbohrer, nAnfasgeraet,
        nAustransport;
};

namespace
{
// The entries go to the members by position: the second, IDC_SPL160A_SPARREN_MARKIERUNG, becomes
// nMarkierung, which BindeAllgemein ties to m_nSparrenPfettenMarkierung. An entry left out at the
// end would become 0 without an error.
constexpr SBurmekAllgemein kSPL160Allgemein = {IDC_SPL160A_ALLE_UEBERGEBEN,  IDC_SPL160A_SPARREN_MARKIERUNG,
                                               IDC_SPL160A_HAUSGRUND,        IDC_SPL160A_ZUSAMMENFASSEN,
                                               IDC_SPL160A_STARTEN,          IDC_SPL160A_HOBELN,
                                               IDC_SPL160A_KERVEN_LOTRECHT,  IDC_SPL160A_SPARREN_DREHEN,
                                               IDC_SPL160A_ZANGENUNTERKANTE, IDC_SPL160A_ZANGEN_UMKANTEN,
                                               IDC_SPL160A_DATENPFAD,        IDC_SPL160A_PROGRAMMPFAD,
                                               IDC_SPL160A_KLEINSTE_LAENGE};
constexpr SBurmekAllgemein kSPL270Allgemein = {IDC_SPL270A_ALLE_UEBERGEBEN,  IDC_SPL270A_SPARREN_MARKIERUNG,
                                               IDC_SPL270A_HAUSGRUND,        IDC_SPL270A_ZUSAMMENFASSEN,
                                               IDC_SPL270A_STARTEN,          IDC_SPL270A_HOBELN,
                                               IDC_SPL270A_KERVEN_LOTRECHT,  IDC_SPL270A_SPARREN_DREHEN,
                                               IDC_SPL270A_ZANGENUNTERKANTE, IDC_SPL270A_ZANGEN_UMKANTEN,
                                               IDC_SPL270A_DATENPFAD,        IDC_SPL270A_PROGRAMMPFAD,
                                               IDC_SPL270A_KLEINSTE_LAENGE};

constexpr SBurmekGeraete kSPL160Geraete = {IDC_SPL160G_BOHRER_HORIZONTAL,  IDC_SPL160G_BOHRER_VERTIKAL,
                                           IDC_SPL160G_MARKIERGERAET,      IDC_SPL160G_STATUS_HOBEL,
                                           IDC_SPL160G_STATUS_SEITENHOBEL, IDC_SPL160G_STATUS_KERVENBOHRER,
                                           IDC_SPL160G_STATUS_ANFASGERAET, IDC_SPL160G_STATUS_AUSTRANSPORT};
constexpr SBurmekGeraete kSPL270Geraete = {IDC_SPL270G_BOHRER_HORIZONTAL,  IDC_SPL270G_BOHRER_VERTIKAL,
                                           IDC_SPL270G_MARKIERGERAET,      IDC_SPL270G_STATUS_HOBEL,
                                           IDC_SPL270G_STATUS_SEITENHOBEL, IDC_SPL270G_STATUS_KERVENBOHRER,
                                           IDC_SPL270G_STATUS_ANFASGERAET, IDC_SPL270G_STATUS_AUSTRANSPORT};
} // namespace

// A template because the settings objects are of different types; it relies on both having members
// of the same names and types. The members are bound by reference, so the object must outlive the
// page.
template <class T> void CBurmekSeite::BindeAllgemein(const SBurmekAllgemein& ids, T& einstellung)
{
    // For a radio group the id is that of its first button, and the member receives the index of
    // the checked one: the second button gives 1.
    BindeRadio(ids.nAlleUebergeben, einstellung.m_nAlleUebergeben);
    BindeRadio(ids.nMarkierung, einstellung.m_nSparrenPfettenMarkierung);
    BindeRadio(ids.nHausgrund, einstellung.m_nHausgrundMarkierung);
    BindeRadio(ids.nZusammenfassen, einstellung.m_nZusammenfassen);
    BindeCheck(ids.nStarten, einstellung.m_nEinzelstabStarten);
    BindeCheck(ids.nHobeln, einstellung.m_nUeberstandHobeln);
    BindeCheck(ids.nKervenLotrecht, einstellung.m_nKervenLotrecht);
    BindeCheck(ids.nSparrenDrehen, einstellung.m_nSparrenDrehen);
    BindeCheck(ids.nZangenunterkante, einstellung.m_nZangenunterkanteMarkieren);
    BindeCheck(ids.nZangenUmkanten, einstellung.m_nZangenUmkanten);
    BindeOrdner(ids.nDatenPfad, einstellung.m_strDatenPfad);
    BindeOrdner(ids.nProgrammPfad, einstellung.m_strProgrammPfad);
    BindeLaenge(ids.nKleinsteLaenge, einstellung.m_dKleinsteHolzlaenge);
}

// The device states are radio groups too, so their members hold a button index and not the 0 or 1
// of a check box.
template <class T> void CBurmekSeite::BindeGeraete(const SBurmekGeraete& ids, T& einstellung)
{
    BindeRadio(ids.nBohrerHorizontal, einstellung.m_nBohrerHorizontal);
    BindeRadio(ids.nBohrerVertikal, einstellung.m_nBohrerVertikal);
    BindeRadio(ids.nMarkiergeraet, einstellung.m_nMarkiergeraet);
    BindeRadio(ids.nHobel, einstellung.m_nStatusHobel);
    BindeRadio(ids.nSeitenhobel, einstellung.m_nStatusSeitenhobel);
    BindeRadio(ids.nKervenbohrer, einstellung.m_nStatusKervenbohrer);
    BindeRadio(ids.nAnfasgeraet, einstellung.m_nStatusAnfasgeraet);
    BindeRadio(ids.nAustransport, einstellung.m_nStatusAustransport);
}

// The page keeps its own typed reference besides the one given to the base, because OnInitDialog
// has to change a member of the object.
CPropertySPL160Allgemein::CPropertySPL160Allgemein(SPL160Einstellung& einstellung)
    : CBurmekSeite(IDD_PROP_SPL160_ALLGEMEIN, einstellung), m_Einstellung(einstellung)
{
    BindeAllgemein(kSPL160Allgemein, einstellung);
    BindeCheck(IDC_SPL160A_PFETTEN_UMKANTEN, einstellung.m_nPfettenUmkanten);
}

BOOL CPropertySPL160Allgemein::OnInitDialog()
{
    CBurmekSeite::OnInitDialog();
    // This setting is not offered here and its box is not bound, so the value is forced to 0 when
    // the dialog is made, whatever was read before. It reaches the file only when the page is
    // applied.
    m_Einstellung.m_nGratsparrenUmkanten = 0;
    VerbergeKnopf(IDC_SPL160A_GRATSPARREN_UMKANTEN);
    return TRUE;
}

CPropertySPL270Allgemein::CPropertySPL270Allgemein(SPL270Einstellung& einstellung)
    : CBurmekSeite(IDD_PROP_SPL270_ALLGEMEIN, einstellung)
{
    BindeAllgemein(kSPL270Allgemein, einstellung);
    // Bound apart from the table, since the SPL160 page has no such box.
    BindeCheck(IDC_SPL270A_SPL270_3, einstellung.m_nSPL270_3);
}

CPropertySPL160::CPropertySPL160(SPL160Einstellung& einstellung) : CBurmekSeite(IDD_PROP_SPL160, einstellung)
{
    BindeGeraete(kSPL160Geraete, einstellung);
    // Three further marker groups that only the SPL160 dialog has; the common one is already bound
    // through the table.
    BindeRadio(IDC_SPL160G_MARKIERGERAET_UNTEN, einstellung.m_nMarkiergeraetUnten);
    BindeRadio(IDC_SPL160G_MARKIERGERAET_VORNE, einstellung.m_nMarkiergeraetVorne);
    BindeRadio(IDC_SPL160G_MARKIERGERAET_HINTEN, einstellung.m_nMarkiergeraetHinten);
}

CPropertySPL270::CPropertySPL270(SPL270Einstellung& einstellung) : CBurmekSeite(IDD_PROP_SPL270, einstellung)
{
    BindeGeraete(kSPL270Geraete, einstellung);
}
