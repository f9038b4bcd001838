/*
 * Carries out the storage and copying behind the cut edges of the planar booleans. A source list
 * holds one pointer in itself and moves to a pool array when a second comes; its capacity alone
 * tells which storage is in use. A 3D edge puts its own member points into the start and end slots
 * of its base, so their release only counts down and frees nothing.
 */
#include "geometry/booleans/SchnittKante.h"

#include "geometry/ObjKante.h"

#include <algorithm>

CQuellListe::~CQuellListe()
{
    if (m_nPlatz > 1)
        ObjectPool::Free(m_ppMehrere, m_nPlatz * sizeof(CObjKante*));
}

void CQuellListe::Wachsen(std::uint32_t nPlatz)
{
    auto* ppNeu = static_cast<CObjKante**>(ObjectPool::Allocate(nPlatz * sizeof(CObjKante*)));
    // data() picks the old storage by m_nPlatz, so copying and freeing come before the new values
    // are set. Growing from 1 to 2 frees nothing; from 2 to 4 it returns the array of 2.
    std::copy_n(data(), m_nAnzahl, ppNeu);
    if (m_nPlatz > 1)
        ObjectPool::Free(m_ppMehrere, m_nPlatz * sizeof(CObjKante*));
    m_ppMehrere = ppNeu;
    m_nPlatz = nPlatz;
}

void CQuellListe::Uebernehmen(const CQuellListe& q)
{
    // Both callers arrive with m_nAnzahl at 0, so growing copies no old entries.
    if (q.m_nAnzahl > m_nPlatz)
        Wachsen(q.m_nAnzahl);
    std::copy_n(q.data(), q.m_nAnzahl, Daten());
    m_nAnzahl = q.m_nAnzahl;
}

CSchnittKante::CSchnittKante(const CPunkt& a, const CPunkt& b, int nSetNr)
    : CKante(Strecke), m_nSetNr(nSetNr), m_anfang(a), m_ende(b)
{
    m_anfang.SetPosition(TRUE);
    m_ende.SetPosition(TRUE);
    EigenePunkteSetzen(true, true);
}

CSchnittKante::CSchnittKante(const CSchnittKante& k)
    : CKante(k.GetArtWort()), m_nSetNr(k.m_nSetNr), m_quellKanten(k.m_quellKanten),
      m_anfang(k.StartObjekt() ? static_cast<const CPunkt&>(*k.StartObjekt()) : CPunkt()),
      m_ende(k.EndObjekt() ? static_cast<const CPunkt&>(*k.EndObjekt()) : CPunkt())
{
    // A slot empty in k stays empty here, though the member point exists.
    EigenePunkteSetzen(k.StartObjekt() != nullptr, k.EndObjekt() != nullptr);
}

void CEigenerPunkt::Release(int n)
{
    if (n > 0 && !IsDying())
        m_nRefCount = std::max(0, m_nRefCount - n);
}

void CSchnittKante::EigenePunkteSetzen(bool bAnfang, bool bEnde)
{
    if (bAnfang)
        StartRef() = &m_anfang;
    if (bEnde)
        EndRef() = &m_ende;
}

CSchnittKante& CSchnittKante::operator=(const CSchnittKante& k)
{
    if (this == &k)
        return *this;
    CKante::operator=(k);
    m_nSetNr = k.m_nSetNr;
    // An edge without sources leaves the target's list as it was.
    if (!k.m_quellKanten.empty())
        m_quellKanten = k.m_quellKanten;
    return *this;
}

CSchnittKante2D::CSchnittKante2D(const CPunkt2D& a, const CPunkt2D& b, int nSetNr, int nFlaechenNr)
    : CStrecke2D(a, b), m_nFlaechenNr(nFlaechenNr), m_nSetNr(nSetNr)
{
}

CSchnittKante2D::CSchnittKante2D(const CPunkt& a, const CPunkt& b, int nSetNr, int nFlaechenNr)
    : CSchnittKante2D(CPunkt2D(a.x, a.y), CPunkt2D(b.x, b.y), nSetNr, nFlaechenNr)
{
}

void CSchnittKante2D::AddDeckungsgleicheEinmal(CSchnittKante2D* pKante)
{
    // Compares pointers, so equal edges at different addresses both enter.
    if (std::find(m_deckungsgleiche.begin(), m_deckungsgleiche.end(), pKante) == m_deckungsgleiche.end())
        m_deckungsgleiche.push_back(pKante);
}

bool CSchnittKante2D::SelbstVereinbarFragen() const
{
    return m_pQuellKante != nullptr && m_pQuellKante->KannVereinigen(m_pQuellKante);
}
