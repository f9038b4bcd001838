// The fixture of the tests of a division's taking-over and position editing: a plain division in
// the store, positions and members made for it, and the carrier-plane set of the plane it lies on.
#pragma once

#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/members/Holz.h"
#include "model/tests/TeilungTestHilfen.h"

#include <vector>

// A plain division in the store with a pattern of width 0.1, its axis along x from the origin and
// a spacing of 1.0.
struct TeilungsTest : TeilungsKoerperTest
{
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        m_pTeilung = new CTeilung(TRUE);
        m_pTeilung->SetMuster(m_pMuster);
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        m_pTeilung->SetAbstand(1.0);
    }

    // A position at v sorted in, with the pattern when given and a point carrying a member.
    CTeilungsPosition* Position(double v, BOOL bPunkt = FALSE, CHolzMuster* pMuster = nullptr)
    {
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(v, m_pTeilung, TRUE));
        if (pMuster)
            pPosition->SetMuster(pMuster);
        m_pTeilung->SortiereEin(pPosition);
        if (bPunkt)
            m_pTeilung->ErzeugeTeilungsPunkt(*pPosition, TRUE);
        return pPosition;
    }
    // A new member of the position, kept alive as the distributions keep theirs.
    CHolz* MitHolz(CBasePosition& position)
    {
        m_Hoelzer.emplace_back(new CHolz(&position, TRUE));
        position.AddHolz(m_Hoelzer.back());
        return m_Hoelzer.back();
    }
    std::vector<CTeilungsPosition*> Positionen() const
    {
        std::vector<CTeilungsPosition*> positionen;
        const CTeilungsListe& liste = m_pTeilung->GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
            positionen.push_back(liste.GetNext(pos));
        return positionen;
    }
    std::vector<double> Werte() const { return PositionsWerte(m_pTeilung->GetPositionen()); }
    // The set of the one plane, as the computation hands it to the division lying on it.
    CGesbeFla_Decke& Set(CTraegerFlaeche* pFlaeche)
    {
        m_pTeilung->SetTraegerFlaeche(pFlaeche);
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
        m_Set.Add(pFlaeche);
        return m_Set;
    }

    CRefPointer<CTeilung> m_pTeilung;
    CRefPointer<CHolzMuster> m_pMuster = MusterDerBreite(0.1);
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
    CGesbeFla_Decke m_Set;
};
