// A window test with the main program's application object, made once for each test suite.
#pragma once

#include "app/shell/TamrolApp.h"
#include "platform/tests/UiTestSupport.h"

class TamrolAppTest : public UiTest
{
protected:
    static void SetUpTestSuite()
    {
        s_pApp = new CTamrolApp;
        UiTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        delete s_pApp;
        s_pApp = nullptr;
    }

    inline static CTamrolApp* s_pApp = nullptr;
};
