// The timber list's dialogs as their tests open them: the English library, the message boxes
// recorded, the default master data of an empty data folder installed as the rows' services.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "timberlist/masterdata/Stammdaten.h"

template <class Daten = CQvStammdaten> class UiStammdaten : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_Daten.LadeStammdaten(m_Ordner / ""));
    }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
    Daten m_Daten;
    CScopedInstall<CQvDienste> m_Installiert{&m_Daten};
};
