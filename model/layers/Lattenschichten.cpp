/*
 * Holds the records and layer classes of battens, counter-battens, coupled purlins, roofing and
 * boarding, with their storing and copying. A layer made by its default constructor gets a record
 * of its own kind, and the typed getters reach that record by a dynamic cast. Each Serialize runs
 * its base class first, then its version word, then its own values, so reading and writing must
 * change together. Layers are copied through KopieDerArt, while SchreibeLattenDaten writes new
 * values into the records of layers that already exist.
 */
#include "model/layers/Lattenschichten.h"

#include "core/VersionWord.h"
#include "values/ValueArchive.h"

// CLattungschicht further down is only dynamic: an archive can create the kinds derived from it,
// but not a plain batten layer.
IMPLEMENT_SERIAL(Datensatz_Lattenschicht, Datensatz_Schicht, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(Datensatz_Traglattung, Datensatz_Lattenschicht, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Datensatz_Eindeckung, Datensatz_Schicht, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(Datensatz_Konterlattung, Datensatz_Lattenschicht, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Datensatz_Koppelpfette, Datensatz_Schicht, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_DYNAMIC(CLattungschicht, CSchicht)
IMPLEMENT_SERIAL(CTraglattungschicht, CLattungschicht, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKonterlattungschicht, CLattungschicht, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKoppelpfetteschicht, CLattungschicht, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CEindeckungschicht, CSchicht, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(Datensatz_Schalungsschicht, Datensatz_Schicht, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CSchalungsschicht, CSchicht, VERSIONABLE_SCHEMA | 2)

namespace
{
// The layer record's values a copy carries: all but the two colours, which stay the target's.
void KopiereSchichtWerte(Datensatz_Schicht& ziel, const Datensatz_Schicht& quelle)
{
    // The values are listed one by one so that the colours can be left out; a value added to the
    // layer record must be added here too, or copies will lack it.
    ziel.m_Schichttyp = quelle.m_Schichttyp;
    ziel.ID_Wand = quelle.ID_Wand;
    ziel.NR = quelle.NR;
    ziel.ID_Schicht = quelle.ID_Schicht;
    ziel.ID_TYP = quelle.ID_TYP;
    ziel.BEZ = quelle.BEZ;
    ziel.Staerke = quelle.Staerke;
    ziel.m_Name = quelle.m_Name;
    ziel.Muster = quelle.Muster;
    ziel.ArchMuster = quelle.ArchMuster;
    ziel.Eigenschaft21 = quelle.Eigenschaft21;
    ziel.Daemmung = quelle.Daemmung;
    ziel.ID_KAT1 = quelle.ID_KAT1;
}

// A copy of a roof layer of its own kind, with a copy of its record when that is of the kind's.
template <class Datensatz, class Schicht> CSchicht* KopieDerArt(const Schicht& quelle)
{
    // The default constructor has already given the copy a fresh record. It is replaced after
    // KopiereWerteNach, so that original and copy do not share one record and a later edit of one
    // leaves the other alone. If the source has no record of this kind, the copy keeps what it has
    // at that point.
    auto* pKopie = new Schicht;
    quelle.KopiereWerteNach(*pKopie);
    if (const auto* pDatensatz =
            dynamic_cast<const Datensatz*>(static_cast<Datensatz_Schicht*>(quelle.m_pDatensatz)))
        pKopie->m_pDatensatz = new Datensatz(*pDatensatz);
    return pKopie;
}

// TRUE only when every listed value is unset; the first set one ends the search. The pointers are
// followed unchecked, so none may be null.
template <std::size_t N> BOOL KeinerGesetzt(const CBasisWert* const (&werte)[N])
{
    for (const CBasisWert* pWert : werte)
        if (!pWert->IsUnset())
            return FALSE;
    return TRUE;
}
} // namespace

void Datensatz_Lattenschicht::Serialize(CArchive& ar)
{
    Datensatz_Schicht::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
    {
        ar << Restfeld << Ueberstand_Unten << Ueberstand_Oben << TeilungsAbstand_min << Teilungsabstand
           << Breite << Ausrichtung << Teilungsart;
        return;
    }
    // The four values added with version 2 stand ahead of the older ones in the stream. A version
    // 1 record begins at Teilungsabstand, and the four keep the values they had before the read.
    if (wVersion >= 2)
        ar >> Restfeld >> Ueberstand_Unten >> Ueberstand_Oben >> TeilungsAbstand_min;
    ar >> Teilungsabstand >> Breite >> Ausrichtung >> Teilungsart;
}

Datensatz_Lattenschicht& Datensatz_Lattenschicht::KopiereWerte(const Datensatz_Lattenschicht& quelle)
{
    // Two steps, because the batten values are also copied alone: KopiereLattenWerte leaves the
    // layer's own name, thickness and numbers untouched, which SchreibeLattenDaten depends on.
    KopiereSchichtWerte(*this, quelle);
    return KopiereLattenWerte(quelle);
}

Datensatz_Lattenschicht& Datensatz_Lattenschicht::KopiereLattenWerte(const Datensatz_Lattenschicht& quelle)
{
    Breite = quelle.Breite;
    Teilungsart = quelle.Teilungsart;
    Restfeld = quelle.Restfeld;
    Ausrichtung = quelle.Ausrichtung;
    Ueberstand_Unten = quelle.Ueberstand_Unten;
    Ueberstand_Oben = quelle.Ueberstand_Oben;
    Teilungsabstand = quelle.Teilungsabstand;
    TeilungsAbstand_min = quelle.TeilungsAbstand_min;
    return *this;
}

BOOL Datensatz_Lattenschicht::IstLeer() const
{
    // Only the batten values count. A record with a name and a thickness but none of these eight
    // is still empty.
    const CBasisWert* const werte[] = {&Breite,          &Teilungsart,        &Restfeld,
                                       &Ausrichtung,     &Ueberstand_Unten,   &Ueberstand_Oben,
                                       &Teilungsabstand, &TeilungsAbstand_min};
    return KeinerGesetzt(werte);
}

void Datensatz_Traglattung::Serialize(CArchive& ar)
{
    Datensatz_Lattenschicht::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << AnpassungsmassGaupen << Keilbohlenbreite << Keilbohlenstaerke_oben << Keilbohlenstaerke_unten;
    else
        ar >> AnpassungsmassGaupen >> Keilbohlenbreite >> Keilbohlenstaerke_oben >> Keilbohlenstaerke_unten;
}

Datensatz_Traglattung& Datensatz_Traglattung::KopiereWerte(const Datensatz_Traglattung& quelle)
{
    KopiereSchichtWerte(*this, quelle);
    // This class's own KopiereLattenWerte runs here, which takes the base's eight batten values
    // and then the four added by this record.
    return KopiereLattenWerte(quelle);
}

Datensatz_Traglattung& Datensatz_Traglattung::KopiereLattenWerte(const Datensatz_Traglattung& quelle)
{
    Datensatz_Lattenschicht::KopiereLattenWerte(quelle);
    AnpassungsmassGaupen = quelle.AnpassungsmassGaupen;
    Keilbohlenbreite = quelle.Keilbohlenbreite;
    Keilbohlenstaerke_oben = quelle.Keilbohlenstaerke_oben;
    Keilbohlenstaerke_unten = quelle.Keilbohlenstaerke_unten;
    return *this;
}

BOOL Datensatz_Traglattung::IstLeer() const
{
    const CBasisWert* const werte[] = {&AnpassungsmassGaupen, &Keilbohlenbreite, &Keilbohlenstaerke_oben,
                                       &Keilbohlenstaerke_unten};
    // Empty only when both the inherited batten values and these four are unset; one wedge-plank
    // width alone makes the record count as filled.
    return Datensatz_Lattenschicht::IstLeer() && KeinerGesetzt(werte);
}

void Datensatz_Eindeckung::Serialize(CArchive& ar)
{
    Datensatz_Schicht::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
    {
        ar << FirstziegelLaenge << Breite << Eigenschaft2 << TeilungsAbstand_min << TeilungsAbstand
           << PfanneBreiteLinks << PfanneBreiteRechts << PfanneBreiteHalbe;
        return;
    }
    // FirstziegelLaenge came with version 2 and is written first, so for version 1 it is skipped
    // and reading starts at Breite.
    if (wVersion >= 2)
        ar >> FirstziegelLaenge;
    ar >> Breite >> Eigenschaft2 >> TeilungsAbstand_min >> TeilungsAbstand >> PfanneBreiteLinks >>
        PfanneBreiteRechts >> PfanneBreiteHalbe;
}

Datensatz_Eindeckung& Datensatz_Eindeckung::KopiereWerte(const Datensatz_Eindeckung& quelle)
{
    KopiereSchichtWerte(*this, quelle);
    // The covering values are split off as in the batten records, so that they can be written into
    // an existing layer without changing its name or thickness.
    return KopiereDeckungsWerte(quelle);
}

Datensatz_Eindeckung& Datensatz_Eindeckung::KopiereDeckungsWerte(const Datensatz_Eindeckung& quelle)
{
    Breite = quelle.Breite;
    Eigenschaft2 = quelle.Eigenschaft2;
    TeilungsAbstand_min = quelle.TeilungsAbstand_min;
    TeilungsAbstand = quelle.TeilungsAbstand;
    PfanneBreiteLinks = quelle.PfanneBreiteLinks;
    PfanneBreiteRechts = quelle.PfanneBreiteRechts;
    PfanneBreiteHalbe = quelle.PfanneBreiteHalbe;
    FirstziegelLaenge = quelle.FirstziegelLaenge;
    return *this;
}

BOOL Datensatz_Eindeckung::IstLeer() const
{
    // A value added to this record belongs in this list as well as in Serialize and
    // KopiereDeckungsWerte, or a record holding only that value would pass for empty.
    const CBasisWert* const werte[] = {&Breite,
                                       &Eigenschaft2,
                                       &TeilungsAbstand_min,
                                       &TeilungsAbstand,
                                       &PfanneBreiteLinks,
                                       &PfanneBreiteRechts,
                                       &PfanneBreiteHalbe,
                                       &FirstziegelLaenge};
    return KeinerGesetzt(werte);
}

void Datensatz_Konterlattung::Serialize(CArchive& ar)
{
    Datensatz_Lattenschicht::Serialize(ar);
    // The record adds no values, but its version word is in the stream and has to be read to keep
    // what follows aligned.
    SerializeVersion(ar, 1, 1);
}

void CLattungschicht::Serialize(CArchive& ar)
{
    CSchicht::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    // The division is stored with the layer, not with the record, so exchanging the record leaves
    // it in place.
    if (ar.IsStoring())
        ar << m_pTeilung;
    else
        ar >> m_pTeilung;
}

CTraglattungschicht::CTraglattungschicht() : CLattungschicht(CForReading())
{
    // The record is of the kind that GetTraglattungDatensatz and KopiereSchicht look for; with
    // another kind the getter answers null.
    m_pDatensatz = new Datensatz_Traglattung;
}

// Sets no record here, unlike the default constructor.
CTraglattungschicht::CTraglattungschicht(CForReading tag) : CLattungschicht(tag) {}

CSchicht* CTraglattungschicht::KopiereSchicht() const
{
    return KopieDerArt<Datensatz_Traglattung>(*this);
}

Datensatz_Traglattung* CTraglattungschicht::GetTraglattungDatensatz() const
{
    // Null when the layer has no record or one of another kind, so callers must test the result.
    return dynamic_cast<Datensatz_Traglattung*>(static_cast<Datensatz_Schicht*>(m_pDatensatz));
}

CKonterlattungschicht::CKonterlattungschicht() : CLattungschicht(CForReading())
{
    m_pDatensatz = new Datensatz_Konterlattung;
}

CKonterlattungschicht::CKonterlattungschicht(CForReading tag) : CLattungschicht(tag) {}

CSchicht* CKonterlattungschicht::KopiereSchicht() const
{
    return KopieDerArt<Datensatz_Konterlattung>(*this);
}

Datensatz_Konterlattung* CKonterlattungschicht::GetKonterlattungDatensatz() const
{
    return dynamic_cast<Datensatz_Konterlattung*>(static_cast<Datensatz_Schicht*>(m_pDatensatz));
}

void Datensatz_Koppelpfette::Serialize(CArchive& ar)
{
    // The base is the plain layer record, not the batten record, although the layer class derives
    // from CLattungschicht. Code that looks for a Datensatz_Lattenschicht therefore does not find
    // this one.
    Datensatz_Schicht::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << Eigenschaft3 << VerlegeArt << Ueberdeckung;
    else
        ar >> Eigenschaft3 >> VerlegeArt >> Ueberdeckung;
}

CKoppelpfetteschicht::CKoppelpfetteschicht() : CLattungschicht(CForReading())
{
    m_pDatensatz = new Datensatz_Koppelpfette;
}

CKoppelpfetteschicht::CKoppelpfetteschicht(CForReading tag) : CLattungschicht(tag) {}

CSchicht* CKoppelpfetteschicht::KopiereSchicht() const
{
    return KopieDerArt<Datensatz_Koppelpfette>(*this);
}

Datensatz_Koppelpfette* CKoppelpfetteschicht::GetKoppelpfetteDatensatz() const
{
    return dynamic_cast<Datensatz_Koppelpfette*>(static_cast<Datensatz_Schicht*>(m_pDatensatz));
}

CEindeckungschicht::CEindeckungschicht() : CSchicht(CForReading())
{
    m_pDatensatz = new Datensatz_Eindeckung;
}

CEindeckungschicht::CEindeckungschicht(CForReading tag) : CSchicht(tag) {}

void CEindeckungschicht::Serialize(CArchive& ar)
{
    CSchicht::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

CSchicht* CEindeckungschicht::KopiereSchicht() const
{
    return KopieDerArt<Datensatz_Eindeckung>(*this);
}

Datensatz_Eindeckung* CEindeckungschicht::GetEindeckungDatensatz() const
{
    return dynamic_cast<Datensatz_Eindeckung*>(static_cast<Datensatz_Schicht*>(m_pDatensatz));
}

void Datensatz_Schalungsschicht::Serialize(CArchive& ar)
{
    Datensatz_Schicht::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    // Brings the spacing up to date before it is written. When reading, this first result is
    // overwritten by the stored spacing, and the call at the end derives it anew from the values
    // read.
    LeiteTeilungsabstandAb();
    if (ar.IsStoring())
    {
        ar << Ueberdeckung << Teilungsabstand << Breite << Ausrichtung;
        return;
    }
    if (wVersion >= 2)
        ar >> Ueberdeckung;
    ar >> Teilungsabstand >> Breite >> Ausrichtung;
    LeiteTeilungsabstandAb();
}

void Datensatz_Schalungsschicht::LeiteTeilungsabstandAb()
{
    // The spacing is width less overlap: boards 0.14 wide with an overlap of 0.02 lie 0.12 apart.
    // A spacing set by hand lasts only until the record is next stored or read.
    SetzeGesetzt(Teilungsabstand, Breite.m_Value - Ueberdeckung.m_Value);
}

CSchalungsschicht::CSchalungsschicht() : CSchicht(CForReading())
{
    m_pDatensatz = new Datensatz_Schalungsschicht;
}

CSchalungsschicht::CSchalungsschicht(CForReading tag) : CSchicht(tag) {}

void CSchalungsschicht::Serialize(CArchive& ar)
{
    CSchicht::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
    {
        ar << m_pTeilung;
        return;
    }
    ar >> m_pTeilung;
    // A version 2 layer is complete here, since its record carries the values. In version 1 three
    // more values follow the division and must be consumed, even if the layer has no record to put
    // them in yet.
    if (wVersion >= 2)
        return;
    // Before the records travelled as objects the layer held their values itself, beside a record
    // of the plain kind.
    Datensatz_Schalungsschicht* pDatensatz = GetSchalungsDatensatz();
    if (!pDatensatz)
    {
        pDatensatz = new Datensatz_Schalungsschicht;
        // Copied before the assignment below replaces the plain record. The colours are not among
        // the copied values, so the new record keeps its own.
        if (m_pDatensatz)
            KopiereSchichtWerte(*pDatensatz, *m_pDatensatz);
        m_pDatensatz = pDatensatz;
    }
    ar >> pDatensatz->Teilungsabstand >> pDatensatz->Breite >> pDatensatz->Ausrichtung;
    // The stored spacing is read only to get past it; width and overlap then decide it.
    pDatensatz->LeiteTeilungsabstandAb();
}

CSchicht* CSchalungsschicht::KopiereSchicht() const
{
    return KopieDerArt<Datensatz_Schalungsschicht>(*this);
}

Datensatz_Schalungsschicht* CSchalungsschicht::GetSchalungsDatensatz() const
{
    return dynamic_cast<Datensatz_Schalungsschicht*>(static_cast<Datensatz_Schicht*>(m_pDatensatz));
}

BOOL SchreibeLattenDaten(CSchichten& aufbau, const Datensatz_Traglattung& latten,
                         const Datensatz_Eindeckung& eindeckung)
{
    BOOL bGeschrieben = FALSE;
    // Every matching layer is written, not just the first, and the result tells whether there was
    // at least one. Layers of other kinds, counter-battens among them, are passed over, as are
    // places without a layer or record, because the casts give null for them. In a set of
    // boarding, counter-battens, battens and roofing, the last two change and the answer is TRUE.
    for (int n = aufbau.GetErsteNr(); aufbau.HatSchicht(n) && n <= aufbau.GetLetzteNr(); ++n)
    {
        CSchicht* pSchicht = aufbau.GetSchicht(n);
        Datensatz_Schicht* pDatensatz =
            pSchicht ? static_cast<Datensatz_Schicht*>(pSchicht->m_pDatensatz) : nullptr;
        if (auto* pLatten = dynamic_cast<Datensatz_Traglattung*>(pDatensatz))
        {
            // Only the batten values are taken over, so each layer keeps its name, thickness and
            // place in the set.
            pLatten->KopiereLattenWerte(latten);
            bGeschrieben = TRUE;
        }
        else if (auto* pEindeckung = dynamic_cast<Datensatz_Eindeckung*>(pDatensatz))
        {
            pEindeckung->KopiereDeckungsWerte(eindeckung);
            bGeschrieben = TRUE;
        }
    }
    return bGeschrieben;
}
