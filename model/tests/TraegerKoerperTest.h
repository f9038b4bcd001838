// The fixture of the carrier-plane set tests: a carrier body that the sets reach, planes filed in
// it under identity objects, and positions that take planes out of the planes they are asked about.
#pragma once

#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include <optional>

// A position of class Base that takes a plane out of every plane it is asked about.
template <class Base> class FFehlPosition : public FPosition<Base>
{
public:
    FFehlPosition(UINT nNameID, CTraegerFlaeche* pErste, CTraegerFlaeche* pZweite = nullptr)
        : FPosition<Base>(nNameID, pErste, pZweite)
    {
    }
    void FehlFlaechen_Pos(CTraegerArray& fehlFlaechen, CTraegerFlaeche* pTF) const override
    {
        m_pGefragt = pTF;
        fehlFlaechen.Add(m_pFehl);
    }
    CRefPointer<CTraegerFlaeche> m_pFehl{TraegerRechteck(1, 2)};
    mutable CPtr<CTraegerFlaeche> m_pGefragt;
};

struct FUmgebung : CTraegerUmgebung
{
    CTraegerMultiPlane* GetTraegerMultiPlane() const override { return m_pKoerper; }
    CTraegerMultiPlane* m_pKoerper = nullptr;
};

struct TraegerKoerperTest : ProjektSpeicherTest
{
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_Umgebung.m_pKoerper = m_pKoerper;
        m_UmgebungInstall.emplace(&m_Umgebung);
    }
    // The environment in force before comes back: the program's computation, made by an earlier
    // test, keeps its own.
    void TearDown() override
    {
        m_UmgebungInstall.reset();
        ProjektSpeicherTest::TearDown();
    }

    // A level plane over [x0, x1] × [0, 1] of the kind, filed in the carrier body under the source.
    CTraegerFlaeche* Ablegen(CKennungsObject* pQuelle, int nArt, double x0 = 0.0, double x1 = 4.0)
    {
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(pQuelle, *TraegerRechteck(x0, x1), FALSE));
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pQuelle);
        CTraegerFlaeche* pFlaeche = pListe->GetAt(pListe->GetUpperBound());
        pFlaeche->SetArt(0, nArt);
        return pFlaeche;
    }
    template <class T> T* Speichern(T* pObjekt)
    {
        m_Objekte.Add(pObjekt);
        pObjekt->AddToDataBase(FALSE);
        return pObjekt;
    }

    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    FUmgebung m_Umgebung;
    std::optional<CScopedInstall<const CTraegerUmgebung>> m_UmgebungInstall;
    CRefPointer<CKennungsObject> m_pWand{new CKennungsObject};
    CRefPointer<CKennungsObject> m_pDecke{new CKennungsObject};
    CRefObjectArray<CDialogTarget> m_Objekte;
};
