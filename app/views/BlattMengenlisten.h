// The two list sheets of the quantity take-off. The steel-part list shows the steel members and
// fasteners of the program's take-off, each entry computed and listed with its lines, the groups
// the user ticks when the sheet opens; the quantity list shows the fixed quantity list of a
// take-off of its own, computed once when the sheet opens (a later change shows in a new sheet).
#pragma once

#include "platform/base/StringArray.h"
#include "sheets/lists/BlattListenBase.h"

#include <memory>

class CMassenermittlung;

class CBlattStahlListe : public CBlattListenBase
{
    DECLARE_DYNCREATE(CBlattStahlListe)
public:
    // The unit names of the list by unit index: as the dialog's, but a blank for texts.
    static CStringArray Einheiten();
    // The lines of the entries of the chosen groups, steel members first.
    static void BaueZeilen(CMassenermittlung& massen, bool bStahlstaebe, bool bVerbinder,
                           CStringArray& zeilen);

protected:
    void ErzeugeListe() override;
    // The groups to list; false for none.
    virtual bool FrageGruppen(bool& bStahlstaebe, bool& bVerbinder);
};

class CBlattMassenermittlung : public CBlattListenBase
{
    DECLARE_DYNCREATE(CBlattMassenermittlung)
public:
    CBlattMassenermittlung();
    ~CBlattMassenermittlung() override;

protected:
    void ErzeugeListe() override;

private:
    std::unique_ptr<CMassenermittlung> m_pMassenermittlung;
};
