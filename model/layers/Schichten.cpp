/*
 * Keeps a wall's layers as a numbered array whose numbers may be negative, and derives positions,
 * thicknesses and copies from it. A layer's thickness lives in its material record, so the
 * position sums read it afresh on each call. Layers enter a set through one private step that also
 * points them back at the set; their index, distance and wall are found through that pointer.
 * Reading an archive restores the same links: the set reads its layers, points them at itself and
 * takes its first number last. Outlines come from the wall, while bodies and carrier planes are
 * handed to the layers from outside.
 */
#include "model/layers/Schichten.h"

#include "core/VersionWord.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/solids/TMultiPlane.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/services/BesitzerWand.h"
#include "values/ValueArchive.h"
#include "values/identity/KennungsObject.h"

#include <algorithm>
#include <atomic>

IMPLEMENT_SERIAL(Datensatz_Schicht, CRefObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CSchicht, CRefObject, VERSIONABLE_SCHEMA | 8)
TAM_IMPLEMENT_KOERPER(CSchichten, CRefObjectArray<CSchicht>, VERSIONABLE_SCHEMA | 6)

namespace
{
// These version words go into the archive and equal the schema numbers in the macros above. A read
// branches on them, so a change to a stored form needs a new number and a test for the old one.
constexpr WORD kDatensatzVersion = 2;
constexpr WORD kSchichtVersion = 8;
// Layers of version 7 hold everything but the face identities.
constexpr WORD kSchichtAelteste = 7;
constexpr WORD kSchichtenVersion = 6;
constexpr int kStandardFarbe = 17;

Int Gesetzt(int nWert)
{
    return Int(nWert);
}
} // namespace

Datensatz_Schicht::Datensatz_Schicht() : m_Farbe(Gesetzt(kStandardFarbe)), m_ArchFarbe(Gesetzt(kStandardFarbe)) {}

void Datensatz_Schicht::Serialize(CArchive& ar)
{
    const WORD wVersion = SerializeVersion(ar, kDatensatzVersion, 1);
    if (ar.IsStoring())
    {
        ar << m_Farbe << m_ArchFarbe << m_Schichttyp << ID_Wand << NR << ID_Schicht << ID_TYP << BEZ << Staerke
           << m_Name << static_cast<LONG>(Muster) << static_cast<LONG>(ArchMuster) << Eigenschaft21 << Daemmung
           << ID_KAT1;
        return;
    }
    // Version 1 has no colours, so a record read from it keeps the ones it already holds, 17 each
    // from the constructor.
    if (wVersion >= 2)
        ar >> m_Farbe >> m_ArchFarbe;
    LONG nMuster = 0, nArchMuster = 0;
    ar >> m_Schichttyp >> ID_Wand >> NR >> ID_Schicht >> ID_TYP >> BEZ >> Staerke >> m_Name >> nMuster >>
        nArchMuster >> Eigenschaft21 >> Daemmung >> ID_KAT1;
    Muster = static_cast<int>(nMuster);
    ArchMuster = static_cast<int>(nArchMuster);
}

CSchicht::CSchicht() : m_pDatensatz(new Datensatz_Schicht) {}

CSchicht::CSchicht(double dStaerke) : CSchicht()
{
    m_pDatensatz->Staerke = Double(dStaerke);
}

// Leaves the record null until Serialize brings one; GetStaerke must not be called before that,
// while GetName copes with it.
CSchicht::CSchicht(CForReading) {}

CSchicht::~CSchicht() = default;

CRefObjectArray<CSchichtTraegerFlaeche>* CSchicht::SchichtTraegerListe(int nArt)
{
    if (nArt < kErsteTraegerArt || nArt > kLetzteTraegerArt)
        return nullptr;
    // The kinds map to consecutive slots: 14 gives 0, 15 gives 1 and 16 gives 2.
    return &m_SchichtTraeger[static_cast<std::size_t>(nArt - kErsteTraegerArt)];
}

void CSchicht::SetSchichtTraeger(int nArt, const CRefObjectArray<CSchichtTraegerFlaeche>& flaechen)
{
    if (CRefObjectArray<CSchichtTraegerFlaeche>* pListe = SchichtTraegerListe(nArt))
        *pListe = flaechen;
}

void CSchicht::AddSchichtTraeger(int nArt, CSchichtTraegerFlaeche* pFlaeche)
{
    if (CRefObjectArray<CSchichtTraegerFlaeche>* pListe = SchichtTraegerListe(nArt))
        pListe->Add(pFlaeche);
}

const CRefObjectArray<CSchichtTraegerFlaeche>& CSchicht::GetSchichtTraeger(int nArt) const
{
    // One shared empty list gives an unknown kind something to refer to after the call returns.
    // The const_cast below only reuses the lookup; nothing is changed through it.
    static const CRefObjectArray<CSchichtTraegerFlaeche> keine;
    const CRefObjectArray<CSchichtTraegerFlaeche>* pListe =
        const_cast<CSchicht*>(this)->SchichtTraegerListe(nArt);
    return pListe ? *pListe : keine;
}

Double& CSchicht::GetStaerke()
{
    return m_pDatensatz->Staerke;
}

CString CSchicht::GetName() const
{
    return m_pDatensatz ? m_pDatensatz->m_Name.m_Text : CString();
}

double CSchicht::GetAbstand() const
{
    if (!m_pSchichten)
        return 0.0;
    double dAbstand = 0.0;
    const int nIndex = m_pSchichten->Find(this);
    // Counts from the set's first number, not from 0. With layers -1, 0 and 1 of 0.02, 0.12 and
    // 0.06, layer 1 gets 0.02 + 0.12 = 0.14.
    for (int n = m_pSchichten->m_nBase; n < nIndex; ++n)
        dAbstand += m_pSchichten->GetStaerke(n).m_Value;
    return dAbstand;
}

int CSchicht::GetIndex() const
{
    return m_pSchichten ? m_pSchichten->Find(this) : 0;
}

CBesitzerWand* CSchicht::GetWand() const
{
    return m_pSchichten ? m_pSchichten->GetWand() : nullptr;
}

void CSchicht::KopiereWerteNach(CSchicht& kopie) const
{
    kopie.m_Wert1 = m_Wert1;
    kopie.m_Wert2 = m_Wert2;
    kopie.m_Wert3 = m_Wert3;
    kopie.m_Wert4 = m_Wert4;
}

// The copy belongs to no set and has no bodies, identities or carrier planes. The record's
// contents are assigned into the copy's own record, so a later change of thickness in one layer
// does not reach the other.
CSchicht* CSchicht::KopiereSchicht() const
{
    auto* pKopie = new CSchicht;
    KopiereWerteNach(*pKopie);
    if (m_pDatensatz)
        *pKopie->m_pDatensatz = *m_pDatensatz;
    return pKopie;
}

void CSchicht::Transformiere(const CAbbildung& abbildung)
{
    const auto* pAffin = dynamic_cast<const CAffineAbbildung*>(&abbildung);
    if (!pAffin)
        return;
    for (CTraegerMultiPlane* pKoerper : {m_pInnenFlaeche, m_pAussenFlaeche, m_pKopfFlaeche})
        if (pKoerper)
        {
            // Each body gets a fresh copy of the map, because the call takes a pointer it may
            // write through; the next body still starts from the caller's map.
            CAffineAbbildung kopie(*pAffin);
            pKoerper->Transformiere(&kopie);
        }
}

namespace
{
// Layers are read on the store's worker thread.
std::atomic<std::uint64_t> s_nFlaechenStand{1};
} // namespace

std::uint64_t CSchicht::FlaechenStand()
{
    // Relaxed order is enough for a bare number: the count is atomic across threads but orders no
    // other data, so it must not be used to publish faces.
    return s_nFlaechenStand.load(std::memory_order_relaxed);
}

void CSchicht::FlaechenKoennenKommen()
{
    s_nFlaechenStand.fetch_add(1, std::memory_order_relaxed);
}

// Only the references to the bodies go; the identities, the carrier plane lists and the computed
// outline stay.
void CSchicht::RemoveFlaechen()
{
    m_pInnenFlaeche = nullptr;
    m_pAussenFlaeche = nullptr;
    m_pKopfFlaeche = nullptr;
}

void CSchicht::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kSchichtVersion, kSchichtAelteste);
    if (ar.IsStoring())
    {
        // The read below takes the fields in exactly this order, the head body before the inner
        // and outer ones.
        ar << m_pAussenKennung << m_pInnenKennung << m_pKopfKennung << m_pDatensatz;
        ar.WriteObject(m_pSchichten);
        ar << m_Wert1 << m_Wert2 << m_Wert3 << m_Wert4 << m_pKopfFlaeche << m_pInnenFlaeche << m_pAussenFlaeche;
        return;
    }
    if (wVersion >= 8)
        ar >> m_pAussenKennung >> m_pInnenKennung >> m_pKopfKennung;
    // A layer always keeps a record: a stored null leaves the one it has, or gives the default.
    if (Datensatz_Schicht* pDatensatz = ReadObjectOf<Datensatz_Schicht>(ar))
        m_pDatensatz = pDatensatz;
    else if (!m_pDatensatz)
        m_pDatensatz = new Datensatz_Schicht;
    // The stored set is the one that reads the layer, which points the layer at itself.
    ReadObjectOf<CSchichten>(ar);
    ar >> m_Wert1 >> m_Wert2 >> m_Wert3 >> m_Wert4 >> m_pKopfFlaeche >> m_pInnenFlaeche >> m_pAussenFlaeche;
    // Raised only after the bodies are read, since the layer may now hold faces.
    FlaechenKoennenKommen();
}

CSchichten::CSchichten() : CRefObjectArray<CSchicht>(0) {}

CSchichten::CSchichten(CBesitzerWand* pWand) : CSchichten()
{
    m_pWand = pWand;
}

CSchichten::CSchichten(const CSchichten& quelle, CBesitzerWand* pWand) : CSchichten(pWand)
{
    *this = quelle;
}

CSchichten::~CSchichten()
{
    RemoveAndDeleteAll();
}

CSchichten& CSchichten::operator=(const CSchichten& quelle)
{
    if (&quelle == this)
        return *this;
    // Emptying comes first because it also resets the name and numbering, which are then copied.
    // The wall is left alone, so a copied build-up stays with the wall of its target.
    RemoveAndDeleteAll();
    m_Name = quelle.m_Name;
    m_nBase = quelle.m_nBase;
    m_GespeicherteErste = quelle.m_GespeicherteErste;
    m_nBezugsseite = quelle.m_nBezugsseite;
    for (int n = quelle.GetErsteNr(); n <= quelle.GetLetzteNr(); ++n)
        if (const CSchicht* pSchicht = quelle.GetAt(n))
            Uebernimm(n, pSchicht->KopiereSchicht());
    return *this;
}

void CSchichten::UebernimmSchichten(CSchichten& quelle)
{
    if (&quelle == this)
        return;
    RemoveAndDeleteAll();
    m_Name = quelle.m_Name;
    m_GespeicherteErste = quelle.m_GespeicherteErste;
    m_nBezugsseite = quelle.m_nBezugsseite;
    m_nBase = quelle.GetErsteNr();
    for (int n = quelle.GetErsteNr(); quelle.GetSize() > 0 && n <= quelle.GetLetzteNr(); ++n)
        if (CSchicht* pSchicht = quelle.GetAt(n))
            Uebernimm(n, pSchicht);
        else
            SetAtGrow(n, nullptr);
    // The source is emptied last: its references keep the layers alive until this set holds them
    // and they point here.
    quelle.RemoveAndDeleteAll();
}

CBesitzerWand* CSchichten::GetWand() const
{
    return m_pWand;
}

void CSchichten::SetWand(CBesitzerWand* pWand)
{
    m_pWand = pWand;
}

void CSchichten::Uebernimm(int nIndex, CSchicht* pSchicht)
{
    // Holds a reference for the whole call, so a newly made layer cannot be destroyed while the
    // array takes it in.
    const CRefPointer<CSchicht> halten(pSchicht);
    pSchicht->m_pSchichten = this;
    // A number past the end grows the array; any other inserts and moves the later layers up by
    // one.
    if (nIndex > GetLetzteNr())
        SetAtGrow(nIndex, pSchicht);
    else
        InsertAt(nIndex, pSchicht);
}

CSchicht* CSchichten::GetSchicht(int n)
{
    while (n < GetErsteNr())
    {
        // Lowering the first number renumbers the existing layers down by one, and the insertion
        // at the front moves them back up. Layer 0 is thus still layer 0 after a layer -1 is
        // added.
        --m_nBase;
        Uebernimm(m_nBase, new CSchicht(0.0));
    }
    while (n > GetLetzteNr() || GetSize() == 0)
        Uebernimm(GetLetzteNr() + 1, new CSchicht(0.0));
    return GetAt(n);
}

Double CSchichten::GetStaerke(int n) const
{
    CSchicht* pSchicht = HatSchicht(n) ? GetAt(n) : nullptr;
    return pSchicht ? pSchicht->GetStaerke() : Double(0.0);
}

void CSchichten::SetStaerke(int n, double dStaerke)
{
    GetSchicht(n)->GetStaerke() = Double(dStaerke);
}

void CSchichten::AddSchichtFlaeche(int n, CSchichtTraegerFlaeche* pFlaeche, CKennungsObject* pBesitzer,
                                   int nArt)
{
    pFlaeche->SetArt(0, nArt);
    pFlaeche->SetKennungsObjekt(pBesitzer);
    GetSchicht(n)->AddSchichtTraeger(nArt, pFlaeche);
}

double CSchichten::GetFlaechenLage(int n, bool bAussen) const
{
    // The layers outside the set are 0 thick: the sums run over those it has, however far n lies.
    double dLage = 0.0;
    // The outer face for reference side 0. With layers -1, 0 and 1 of 0.02, 0.12 and 0.06, layer 1
    // gives 0.06, layer 0 gives 0 and layer -1 gives -0.12. The inner face lies one own thickness
    // lower, at -0.14 for layer -1, and side 1 raises every result by 0.12.
    if (n > 0)
        for (int i = std::max(1, GetErsteNr()); i <= std::min(n, GetLetzteNr()); ++i)
            dLage += GetStaerke(i);
    else
        for (int i = std::max(n + 1, GetErsteNr()); i <= std::min(0, GetLetzteNr()); ++i)
            dLage -= GetStaerke(i);
    if (!bAussen)
        dLage -= GetStaerke(n);
    if (m_nBezugsseite == 1)
        dLage += GetStaerke(0);
    return dLage;
}

double CSchichten::GetGesamtStaerke() const
{
    // The shift for the reference side cancels out in the difference: 0.06 - (-0.14) = 0.20 for
    // the layers above.
    return GetFlaechenLage(GetLetzteNr(), true) - GetFlaechenLage(GetErsteNr(), false);
}

void CSchichten::BerechneSchichtKontur(int n, CPunkt& p1, CPunkt& p2, CPunkt& p3, CPunkt& p4) const
{
    if (m_pWand)
        m_pWand->GetSchichtEcken(n, p1, p2, p3, p4);
}

void CSchichten::BerechneGesamtKontur(CPunkt& p1, CPunkt& p2, CPunkt& p3, CPunkt& p4) const
{
    CPunkt ungenutzt1, ungenutzt2;
    BerechneSchichtKontur(GetErsteNr(), p1, p2, ungenutzt1, ungenutzt2);
    BerechneSchichtKontur(GetLetzteNr(), ungenutzt1, ungenutzt2, p3, p4);
}

void CSchichten::RemoveAndDeleteAll()
{
    // The wall and the reference side survive this, and callers that carry over a name or
    // numbering must set them afterwards.
    m_Name = String();
    RemoveAll();
    m_nBase = 0;
    m_GespeicherteErste = Int();
}

void CSchichten::SetWandtyp(const CString& /*name*/) {}

void CSchichten::SetLetzteNull(bool bAn)
{
    const bool bVerschoben = !m_GespeicherteErste.IsUnset();
    if (bAn && !bVerschoben)
    {
        // The stored number doubles as the mark of the shift, so even a first number of 0 is
        // stored as a set 0. Three layers from -1 store 1 and are renumbered -2 to 0; switching
        // back gives -1 again. The layers themselves do not move.
        m_GespeicherteErste = Int(-m_nBase);
        m_nBase = 1 - static_cast<int>(GetSize());
    }
    else if (!bAn && bVerschoben)
    {
        m_nBase = -m_GespeicherteErste.m_Value;
        m_GespeicherteErste = Int();
    }
}

void CSchichten::Transformiere(const CAbbildung& abbildung)
{
    for (int n = GetErsteNr(); n <= GetLetzteNr(); ++n)
        if (CSchicht* pSchicht = GetAt(n))
            pSchicht->Transformiere(abbildung);
}

void CSchichten::RemoveFlaechen()
{
    for (int n = GetErsteNr(); n <= GetLetzteNr(); ++n)
        if (CSchicht* pSchicht = GetAt(n))
            pSchicht->RemoveFlaechen();
}

void CSchichten::GeometrieZuruecksetzen()
{
    // Clears only the flags; the corner points keep their old values and must not be read until
    // the flag is set again.
    for (int n = GetErsteNr(); n <= GetLetzteNr(); ++n)
        if (CSchicht* pSchicht = GetAt(n))
            pSchicht->m_bKonturGueltig = FALSE;
}

BOOL CSchichten::IsKonturGueltig() const
{
    // An empty place in the array counts as invalid, whereas a set without layers counts as valid.
    for (int n = GetErsteNr(); n <= GetLetzteNr(); ++n)
        if (const CSchicht* pSchicht = GetAt(n); !pSchicht || !pSchicht->m_bKonturGueltig)
            return FALSE;
    return TRUE;
}

void CSchichten::Serialize(CArchive& ar)
{
    SerializeVersion(ar, kSchichtenVersion, kSchichtenVersion);
    if (ar.IsStoring())
    {
        CRefObjectArray<CSchicht>::Serialize(ar);
        ar.WriteObject(m_pWand.GetObject());
        ar << m_nBezugsseite << m_Name << static_cast<LONG>(m_nBase);
        return;
    }
    CRefObjectArray<CSchicht>::Serialize(ar);
    // The stored first number is not read yet, but the loop reaches every layer all the same,
    // since it runs over the array's current numbering.
    for (int n = GetErsteNr(); n <= GetLetzteNr(); ++n)
        if (CSchicht* pSchicht = GetAt(n))
            pSchicht->m_pSchichten = this;
    m_pWand = ReadObjectOf<CBesitzerWand>(ar);
    LONG nErste = 0;
    ar >> m_nBezugsseite >> m_Name >> nErste;
    // Layer numbers lie within the bases an array has; a set beyond them is damaged.
    if (!IsBase(nErste) || !IsBase(nErste + static_cast<long long>(GetSize()) - 1))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    m_nBase = static_cast<int>(nErste);
}
