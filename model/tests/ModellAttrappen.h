// Fakes of the model classes that the key and test functions, the area identifier and the corner
// records read, with the answers set by the test.
#pragma once

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKennung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/floors/BodenPlatten.h"
#include "model/groundplan/Geschoss.h"
#include "model/machining/Rispenband.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/OrthogonalHolz.h"
#include "model/positions/Schwelle.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/trusses/StrebenBock.h"

// A storey that can be stored.
class FGeschoss : public CGeschoss
{
    DECLARE_SERIAL(FGeschoss)
};
DECLARE_RUNTIME_CLASS_OF(FGeschoss)

// A carrier plane of a kind and number, with its identity object, storey and tie-beam division.
class FTraegerFlaeche : public CTraegerFlaeche
{
public:
    explicit FTraegerFlaeche(int nArt, int nNummer = 0, CKennungsObject* pKennungsObjekt = nullptr)
    {
        SetArt(0, nArt);
        SetNummer(nNummer);
        if (pKennungsObjekt)
            SetKennung(new CTraegerKennung(nullptr, pKennungsObjekt));
    }
    CZangenTeilung* GetZangenTeilung() const override { return m_pZangenTeilung; }
    CGeschoss* GetGeschoss() const override { return m_pGeschoss; }

    CPtr<CZangenTeilung> m_pZangenTeilung;
    CPtr<CGeschoss> m_pGeschoss;
};

class FDefinition : public CDachflaechenDialogTyp
{
public:
    explicit FDefinition(int nKettenIndex) { Index() = nKettenIndex; }
};

class FTeilung : public CTeilung
{
public:
    CTraegerFlaeche* GetEigeneTraegerFlaeche() const override { return m_pFlaeche; }
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

class FZangenTeilung : public CZangenTeilung
{
public:
    double GetHoehe() const override { return m_dHoehe; }
    CTraegerFlaeche* GetBezugsTraegerFlaeche() const override { return m_pBezug; }
    double m_dHoehe = 0.0;
    CPtr<CTraegerFlaeche> m_pBezug;
};

// A pattern that names its members.
class FMuster : public CHolzMuster
{
public:
    explicit FMuster(UINT nNameID) : m_nNameID(nNameID) {}
    UINT GetNameID() const override { return m_nNameID; }
    UINT m_nNameID;
};

// A position of class Base with its kind-name id, pattern and up to two carrier planes.
template <class Base> class FPosition : public Base
{
public:
    explicit FPosition(UINT nNameID = 0, CTraegerFlaeche* pErste = nullptr, CTraegerFlaeche* pZweite = nullptr)
        : m_nNameID(nNameID), m_pErste(pErste), m_pZweite(pZweite)
    {
    }
    UINT GetNameID() const override { return m_nNameID; }
    CHolzMuster* GetMuster() const override { return m_pMuster; }
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override
    {
        pErste = m_pErste;
        pZweite = m_pZweite;
    }
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pErste; }

    UINT m_nNameID;
    CPtr<CTraegerFlaeche> m_pErste;
    CPtr<CTraegerFlaeche> m_pZweite;
    CRefPointer<CHolzMuster> m_pMuster;
};

class FTeilungsPosition : public CTeilungsPosition
{
public:
    FTeilungsPosition(CTeilung* pTeilung, double dPosition)
    {
        SetTeilung(pTeilung);
        SetPositionsWert(dPosition);
    }
};

// A division position of the kind with a pattern of its own and its carrier plane, in the division.
class FArtPosition : public CTeilungsPosition
{
public:
    FArtPosition(UINT nArt, CHolzMuster* pMuster, CTeilung* pTeilung, CTraegerFlaeche* pTraeger = nullptr)
        : m_nArt(nArt), m_pEigenesMuster(pMuster), m_pTraeger(pTraeger)
    {
        SetTeilung(pTeilung);
    }
    UINT GetNameID() const override { return m_nArt; }
    CHolzMuster* GetMuster() const override { return m_pEigenesMuster; }
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pTraeger; }

    UINT m_nArt;
    CRefPointer<CHolzMuster> m_pEigenesMuster;
    CPtr<CTraegerFlaeche> m_pTraeger;
};

class FUnterzugPosition : public CUnterzug_Geschoss_Position
{
public:
    CGeschoss* GetGeschoss() const override { return m_pGeschoss; }
    CPtr<CGeschoss> m_pGeschoss;
};

// A division point that keeps its position alive.
class FTeilungsPunkt : public CTeilungsPunkt
{
public:
    void Halte(CTeilungsPosition* pPosition)
    {
        m_pHalter = pPosition;
        SetPosition(pPosition);
    }
    CRefPointer<CTeilungsPosition> m_pHalter;
};

// A member with its position, its name and its material test; it is stored in the store.
class FHolz : public CHolz
{
    DECLARE_SERIAL(FHolz)
public:
    explicit FHolz(CBasePosition* pPosition = nullptr, const char* pszName = "") : m_pPosition(pPosition)
    {
        SetBezeichnung(pszName);
    }
    CBasePosition* GetPosition() const override { return m_pPosition; }
    BOOL IstWerkstoff2() const override { return m_bWerkstoff2; }
    UINT GetNameID() const override { return m_nNameID; }

    // As the member's own: the position is kept by whoever made it.
    CPtr<CBasePosition> m_pPosition;
    BOOL m_bWerkstoff2 = FALSE;
    UINT m_nNameID = 0;
};
DECLARE_RUNTIME_CLASS_OF(FHolz)

template <class Base> class FTraegerObjekt : public Base
{
public:
    explicit FTraegerObjekt(CTraegerFlaeche* pFlaeche = nullptr) : m_pFlaeche(pFlaeche) {}
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pFlaeche; }
    CPtr<CTraegerFlaeche> m_pFlaeche;
};
// Openings bound to their plane, outside the store.
class FAuswechslung : public CAuswechslung
{
public:
    explicit FAuswechslung(CTraegerFlaeche* pFlaeche = nullptr) : CAuswechslung(pFlaeche, FALSE)
    {
        SetEigeneFlaeche(TRUE);
    }
};
class FZangenWechsel : public CZangenWechsel
{
public:
    explicit FZangenWechsel(CTraegerFlaeche* pFlaeche = nullptr) { SetTraegerFlaeche(pFlaeche); }
};
using FRispenband = FTraegerObjekt<CRispenband>;

class FStrebenBock : public CStrebenBock
{
public:
    double GetPositionsWert() const override { return m_dWert; }
    CHolz* GetErstesHolz() const override { return m_pHolz; }
    int GetHoelzer(std::vector<CHolz*>& hoelzer) const override
    {
        if (!m_pHolz)
            return 0;
        hoelzer.push_back(m_pHolz);
        return 1;
    }
    double m_dWert = 0.0;
    CRefPointer<CHolz> m_pHolz;
};

class FBodenPlatten : public CBodenPlatten
{
public:
    CGeschoss* GetGeschoss() const override { return m_pGeschoss; }
    CPtr<CGeschoss> m_pGeschoss;
};

class FSchwelle : public CSchwelle
{
public:
    UINT GetSchwellenNameID() const override { return 2070; }
};

class FOrthogonalHolz : public COrthogonalHolz
{
public:
    FOrthogonalHolz() { SetPunkt(CPunkt(0.0, 0.0, 2.75)); }
};
