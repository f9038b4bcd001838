// The 10 x 8 hipped house of RechteckhausTest with the program's computation switched on over its
// carrier body, for the tests of roof build-ups: their layers are built by the computation's
// steps, the layered roofs and the computation go after each test.
#pragma once

#include "model/tests/RechteckhausTest.h"

#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/layers/Dachschichten.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/rooflayers/SchichtDachKette.h"

#include <gtest/gtest.h>

#include <vector>

class DachaufbauHausTest : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        Rechteckhaus();
        Traeger();
        m_pBerechnung = GetGesamtBerechnung();
        m_pBerechnung->Einschalten();
        ASSERT_EQ(m_pBerechnung->GetTraegerMultiPlane(), m_pTraeger);
    }
    void TearDown() override
    {
        EntferneSchichtDaecher();
        LoescheGesamtBerechnung();
        RechteckhausTest::TearDown();
    }
    // The south side's layer of the class in its first build-up set.
    template <class Schicht> Schicht* SuedSchicht() const
    {
        CDachaufbauschichten* pSet = Sued()->GetDachflaechenDialogTyp()->GetDachschichten()->GetAufbau(1);
        for (int n = pSet->GetErsteNr(); n <= pSet->GetLetzteNr(); ++n)
            if (auto* pSchicht = dynamic_cast<Schicht*>(pSet->GetAt(n)))
                return pSchicht;
        ADD_FAILURE() << "no such layer";
        return nullptr;
    }
    static std::vector<const CTeilungsPosition*> Positionen(const CTeilung& teilung)
    {
        std::vector<const CTeilungsPosition*> positionen;
        for (POSITION pos = teilung.GetPositionen().GetHeadPosition(); pos;)
            positionen.push_back(teilung.GetPositionen().GetNext(pos));
        return positionen;
    }

    // The program's computation, through which the sets reach the carrier body.
    CGesamtBerechnung* m_pBerechnung = nullptr;
};
