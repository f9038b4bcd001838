// The fixture of the session tests on two crossing joists of the computed roof: a new project with
// them, the 3D - CAM sheet open on it, a scratch folder for saving and the scripted user who picks
// its files.
#pragma once

#include "app/tests/CamSchritte.h"
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"
#include "model/members/Holz.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

class KreuzendeBalkenTest : public cam_schritte::CamTest
{
protected:
    CString File(const char* name) const { return m_Folder / name; }

    void KreuzendeBalken()
    {
        ASSERT_TRUE(NeuesDach());
        ASSERT_TRUE(cam_schritte::KreuzendeHoelzer(m_pLaengs, m_pQuer));
        m_pBlatt = CamBlatt();
        ASSERT_NE(m_pBlatt, nullptr);
    }
    // The one machining of the joist along the first axis, of the class asked for; null unless it
    // holds that one alone.
    template <class T> T* EinzigeBearbeitung() const
    {
        if (m_pLaengs->GetBearbeitungen().GetCount() != 1)
            return nullptr;
        return dynamic_cast<T*>(static_cast<CBaseBearbeitung*>(*m_pLaengs->GetBearbeitungen().GetHead()));
    }

    ScratchFolder m_Folder;
    ScriptedUser m_User;
    CHolz* m_pLaengs = nullptr;
    CHolz* m_pQuer = nullptr;
    CBlattHolzedit* m_pBlatt = nullptr;
};
