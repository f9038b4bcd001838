/*
 * Holds the lath and covering values of one tile course or of the whole roof, compares two such
 * sets, stores them and passes them on when a dialog ends. A course's EndData hands its values to
 * the course being edited and writes them into the build-ups of that course's roof planes. The
 * global EndData hands them to the tile layer and then has all build-ups rewritten, each from its
 * own course or, failing that, from the layer's global data. Both records exist from construction
 * on, and the other methods use them without a null test. Course copies and Vergleiche deal with
 * nine values; the global class covers the remaining ones.
 */
#include "model/rooflayers/PFDataLage.h"

#include "core/VersionWord.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/rooflayers/SchichtEditAuswahl.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(PFDataLage, CDialogTarget, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(PFDataGlobal, PFDataLage, VERSIONABLE_SCHEMA | 4)

namespace
{
// The command "enter general parameters, division": its global data leave unchanged courses be.
constexpr UINT kAllgemeineTeilung = 34179;

// Writes the records into the build-up sets of the roof-plane definition, where its batten and
// covering layers are.
void SchreibeInAufbau(const CDachflaechenDialogTyp& definition, const PFDataLage& daten)
{
    // Build-ups are numbered from 1 up to and including the count. A definition without roof
    // layers, or a number without a build-up, is passed over.
    if (const CDachschichten* pDach = definition.GetDachschichten())
        for (int n = 1; n <= pDach->GetAufbauAnzahl(); ++n)
            if (CDachaufbauschichten* pAufbau = pDach->GetAufbau(n))
                SchreibeLattenDaten(*pAufbau, daten.GetLatten(), daten.GetEindeckung());
}

// The identity objects of a course are its roof-plane definitions.
BOOL GehoertZuGruppe(const CTraegerKennung& gruppe, const CDachflaechenDialogTyp& definition)
{
    // Compares addresses: the definition must be the very object in the group, not one with equal
    // contents.
    for (int i = 0; i < gruppe.GetCount(); ++i)
        if (gruppe.GetAt(i) == &definition)
            return TRUE;
    return FALSE;
}

// The data of the course over the definition's planes; the layer's global data where no course
// has been made for them.
const PFDataLage* DatenDerDefinition(const CPfannenSchicht& schicht, const CDachflaechenDialogTyp& definition)
{
    // The first group that has a course with data and contains the definition wins. The result
    // still belongs to the course or layer and may be null, which the caller tests.
    for (const CTraegerKennung* pGruppe = schicht.GetErsteKennung(); pGruppe;
         pGruppe = pGruppe->GetNaechste())
        if (const CPfannenLage* pLage = pGruppe->GetPfannenLage();
            pLage && pLage->GetDaten() && GehoertZuGruppe(*pGruppe, definition))
            return pLage->GetDaten();
    return schicht.GetGlobaleDaten();
}
} // namespace

PFDataLage::PFDataLage(const PFDataLage* pVorlage)
    : m_pLatten(new Datensatz_Traglattung), m_pEindeckung(new Datensatz_Eindeckung)
{
    // The records are created in the initialiser list, as UebernimmWerte writes into them.
    if (pVorlage)
        UebernimmWerte(*pVorlage);
}

PFDataLage::~PFDataLage() = default;

PFDataLage& PFDataLage::operator=(const PFDataLage& andere)
{
    if (this != &andere)
        UebernimmWerte(andere);
    return *this;
}

void PFDataLage::UebernimmWerte(const PFDataLage& andere)
{
    // Copies field by field into the existing records instead of sharing the pointers, so both
    // objects keep records of their own and a later edit of one does not show in the other. Wedge
    // boards, lath cross-section, dormer allowance and ridge tile length are left as they are.
    Datensatz_Traglattung& latten = *m_pLatten;
    const Datensatz_Traglattung& quelleLatten = *andere.m_pLatten;
    latten.Teilungsart = quelleLatten.Teilungsart;
    latten.Ueberstand_Oben = quelleLatten.Ueberstand_Oben;
    latten.Ueberstand_Unten = quelleLatten.Ueberstand_Unten;
    latten.Teilungsabstand = quelleLatten.Teilungsabstand;
    latten.TeilungsAbstand_min = quelleLatten.TeilungsAbstand_min;
    Datensatz_Eindeckung& eindeckung = *m_pEindeckung;
    const Datensatz_Eindeckung& quelleEindeckung = *andere.m_pEindeckung;
    eindeckung.PfanneBreiteHalbe = quelleEindeckung.PfanneBreiteHalbe;
    eindeckung.Breite = quelleEindeckung.Breite;
    eindeckung.PfanneBreiteLinks = quelleEindeckung.PfanneBreiteLinks;
    eindeckung.PfanneBreiteRechts = quelleEindeckung.PfanneBreiteRechts;
}

BOOL PFDataLage::IstLeer() const
{
    // Asks the whole records, not just the nine course values, so a general value counts too.
    return m_pLatten->IstLeer() && m_pEindeckung->IstLeer();
}

BOOL PFDataLage::WerteVerschieden(const CBasisWert& a, const CBasisWert& b)
{
    // Settles every case with an unset value before the numbers are read: unset against 0 differs,
    // two unset values are equal whatever number they hold.
    if (a.IsUnset() || b.IsUnset())
        return a.IsUnset() != b.IsUnset();
    // The type of a decides the cast of both, so the two must be the same field of two records;
    // whatever is not a Double is read as an Int. Doubles are compared without tolerance: 0.1 +
    // 0.2 against 0.3 counts as a change.
    if (a.IsDouble())
        return static_cast<const Double&>(a).m_Value != static_cast<const Double&>(b).m_Value;
    return static_cast<const Int&>(a).m_Value != static_cast<const Int&>(b).m_Value;
}

int PFDataLage::Vergleiche(const PFDataLage* pAndere) const
{
    if (!pAndere)
        return kAenderungTeilung;
    const Datensatz_Traglattung& a = *m_pLatten;
    const Datensatz_Traglattung& b = *pAndere->m_pLatten;
    // The tests run from the earliest layout stage to the latest and the first difference decides.
    // If both the upper overhang and the tile width changed, the result is 1 and not 3, as a new
    // division takes in the later stages.
    if (WerteVerschieden(a.Teilungsart, b.Teilungsart) ||
        WerteVerschieden(a.Ueberstand_Oben, b.Ueberstand_Oben) ||
        WerteVerschieden(a.Ueberstand_Unten, b.Ueberstand_Unten))
        return kAenderungTeilung;
    if (WerteVerschieden(a.Teilungsabstand, b.Teilungsabstand) ||
        WerteVerschieden(a.TeilungsAbstand_min, b.TeilungsAbstand_min))
        return kAenderungAbstand;
    const Datensatz_Eindeckung& c = *m_pEindeckung;
    const Datensatz_Eindeckung& d = *pAndere->m_pEindeckung;
    if (WerteVerschieden(c.PfanneBreiteHalbe, d.PfanneBreiteHalbe) || WerteVerschieden(c.Breite, d.Breite) ||
        WerteVerschieden(c.PfanneBreiteLinks, d.PfanneBreiteLinks) ||
        WerteVerschieden(c.PfanneBreiteRechts, d.PfanneBreiteRechts))
        return kAenderungPfannen;
    return kGleich;
}

int PFDataLage::VergleicheGlobal(const PFDataLage* pAndere) const
{
    // The level is at most 3 and fills the two low bits, leaving those from 0x04 up free. A
    // changed tile width together with a changed lath thickness gives 3 | 0x04 = 0x07; no other
    // data gives 1 | 0x1C = 0x1D.
    int nBits = Vergleiche(pAndere);
    if (!pAndere)
        return nBits | kGlobalAlle;
    const Datensatz_Traglattung& a = *m_pLatten;
    const Datensatz_Traglattung& b = *pAndere->m_pLatten;
    if (WerteVerschieden(a.Keilbohlenbreite, b.Keilbohlenbreite) || WerteVerschieden(a.Breite, b.Breite) ||
        WerteVerschieden(a.Staerke, b.Staerke) ||
        WerteVerschieden(a.Keilbohlenstaerke_oben, b.Keilbohlenstaerke_oben) ||
        WerteVerschieden(m_pEindeckung->FirstziegelLaenge, pAndere->m_pEindeckung->FirstziegelLaenge))
        nBits |= kGlobalLattenMasse;
    // The lower wedge board thickness has a bit of its own, apart from the upper thickness and the
    // width above.
    if (WerteVerschieden(a.Keilbohlenstaerke_unten, b.Keilbohlenstaerke_unten))
        nBits |= kGlobalKeilbohleUnten;
    if (WerteVerschieden(a.AnpassungsmassGaupen, b.AnpassungsmassGaupen))
        nBits |= kGlobalAnpassung;
    return nBits;
}

int PFDataLage::EndData(UINT nCBID, void* /*uData*/)
{
    // Only the course dialog, callback 0, is handled. The result is 0 on every path, including
    // those where nothing is taken over.
    if (nCBID != 0)
        return 0;
    CPfannenLage* pLage = CSchichtEditAuswahl::Get().GetAktuelleLage();
    // Blank data are not handed over, so the course keeps what it had.
    if (!pLage || IstLeer())
        return 0;
    // Must come before the loop, which dereferences the course's own data and writes those into
    // the build-ups.
    pLage->UebernimmDaten(this);
    // The course's identity objects are its roof-plane definitions; their build-ups take the data.
    if (const CTraegerKennung* pKennung = pLage->GetKennung())
        for (int i = 0; i < pKennung->GetCount(); ++i)
            if (const auto* pDefinition = dynamic_cast<const CDachflaechenDialogTyp*>(pKennung->GetAt(i)))
                SchreibeInAufbau(*pDefinition, *pLage->GetDaten());
    return 0;
}

void PFDataLage::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 3, 1);
    if (ar.IsStoring())
    {
        ar << m_pLatten << m_pEindeckung;
        return;
    }
    if (wVersion == 3)
    {
        // Read into locals first, so the members are replaced only when both records have arrived.
        // A null record raises an archive exception, because a null member would break every later
        // access.
        CRefPointer<Datensatz_Traglattung> pLatten;
        CRefPointer<Datensatz_Eindeckung> pEindeckung;
        ar >> pLatten >> pEindeckung;
        if (!pLatten || !pEindeckung)
            AfxThrowArchiveException(CArchiveException::badSchema);
        m_pLatten = pLatten;
        m_pEindeckung = pEindeckung;
        return;
    }
    // Older versions hold single values instead of records; they are read into the records made by
    // the constructor. The order of the reads is the file format.
    Datensatz_Traglattung& latten = *m_pLatten;
    Datensatz_Eindeckung& eindeckung = *m_pEindeckung;
    ar >> latten.Teilungsart >> latten.Ueberstand_Oben >> latten.Ueberstand_Unten >> latten.Teilungsabstand >>
        latten.TeilungsAbstand_min;
    if (wVersion == 1)
    {
        // Version 1 has one more Double at this place. It is read and dropped so that the
        // following values are taken from the right position.
        Double verworfen;
        ar >> verworfen;
    }
    // Here the half tile width is stored as an Int while the record keeps a floating-point value:
    // 15 becomes 15.0.
    Int halbe;
    ar >> halbe;
    SetzeGesetzt(eindeckung.PfanneBreiteHalbe, static_cast<double>(halbe.m_Value));
    ar >> eindeckung.Breite >> eindeckung.PfanneBreiteLinks >> eindeckung.PfanneBreiteRechts;
}

PFDataGlobal::PFDataGlobal(const PFDataLage* pVorlage) : PFDataLage(pVorlage)
{
    if (pVorlage)
    {
        // The base constructor has taken just the nine course values; the general ones need this
        // copy of each record.
        m_pLatten->KopiereWerte(pVorlage->GetLatten());
        m_pEindeckung->KopiereWerte(pVorlage->GetEindeckung());
    }
}

int PFDataGlobal::EndData(UINT nCBID, void* /*uData*/)
{
    // FALSE only looks for the tile layer, TRUE further down makes one. Blank data do not cause a
    // layer to be made, yet an existing layer does receive them.
    auto* pSchicht = static_cast<CPfannenSchicht*>(GetPfannenSchicht(FALSE, nullptr));
    if (!pSchicht && !IstLeer())
    {
        pSchicht = static_cast<CPfannenSchicht*>(GetPfannenSchicht(TRUE, nullptr));
        // An open layer edit sheet has to be told of the layer just made; one that already existed
        // is not announced again.
        if (pSchicht && CSchichtEditAuswahl::Get().IstAktiv())
            CSchichtEditAuswahl::Get().SetzePfannenSchicht(pSchicht);
    }
    // The flag is FALSE for the division command alone and TRUE for every other callback, the
    // dialogs' 1 and 2 included.
    if (pSchicht)
        pSchicht->SetGlobaleDaten(this, nCBID != kAllgemeineTeilung);
    // Has to follow SetGlobaleDaten, since the update reads the data now held by the layer and its
    // courses. It also runs when no layer was found, and then does nothing.
    AktualisiereDachaufbauten();
    return 0;
}

void PFDataGlobal::Serialize(CArchive& ar)
{
    PFDataLage::Serialize(ar);
    // This second version word follows the base part and counts independently of the one
    // PFDataLage writes, so the two must not be mixed up when one format changes.
    const WORD wVersion = SerializeVersion(ar, 4, 1);
    Datensatz_Traglattung& latten = *m_pLatten;
    if (ar.IsStoring())
    {
        ar << latten.Keilbohlenstaerke_oben;
        return;
    }
    switch (wVersion)
    {
    case 4:
        ar >> latten.Keilbohlenstaerke_oben;
        break;
    // Version 3 has nothing after its version word.
    case 3:
        break;
    // Versions 1 and 2 share the last four values; version 2 puts two wedge board values before
    // them. So version 1 reads four values here and version 2 six.
    default:
        if (wVersion == 2)
            ar >> latten.Keilbohlenstaerke_unten >> latten.Keilbohlenbreite;
        ar >> latten.Staerke >> latten.Breite >> m_pEindeckung->FirstziegelLaenge >>
            latten.AnpassungsmassGaupen;
        break;
    }
}

void AktualisiereDachaufbauten()
{
    const CBauvorhaben* pBauvorhaben = GetBauvorhaben();
    // FALSE again: refreshing the build-ups must not create a tile layer.
    const auto* pSchicht = static_cast<CPfannenSchicht*>(GetPfannenSchicht(FALSE, nullptr));
    if (!pBauvorhaben || !pSchicht)
        return;
    CRefObjectArray<CGeschoss> geschosse(1);
    pBauvorhaben->GetGeschosse(geschosse, FALSE);
    // Covers the definitions of every storey, not just those of the course last edited, since new
    // global data can affect any plane without a course of its own.
    for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
        if (const CGeschoss* pGeschoss = geschosse.GetAt(g))
            FuerJedeSchichtDefinition(*pGeschoss,
                                      [&](const CDachflaechenDialogTyp& definition)
                                      {
                                          // Without data from a course or the layer the build-up
                                          // keeps its present records.
                                          if (const PFDataLage* pDaten =
                                                  DatenDerDefinition(*pSchicht, definition))
                                              SchreibeInAufbau(definition, *pDaten);
                                      });
}
