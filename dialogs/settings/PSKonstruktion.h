// CPSKonstruktion: the construction-layer sheet of the timber-frame wall sheet, opened for the walls
// of the selected corners. Its one page is the timber-macro page for the first outer and the first
// inner wall; after OK every wall takes its side's plates and studs and is constructed again.
#pragma once

#include "dialogs/settings/PropertyHolzmacro.h"
#include "model/timberframe/KonstruktionsWand.h"

#include <vector>

class CPSKonstruktion : public CPropertySheet
{
public:
    // The walls are not owned; null entries are skipped.
    CPSKonstruktion(CWnd* pParent, CGlobalSettings& settings, std::vector<IKonstruktionsWand*> waende);

    // After OK the walls are changed; a wall without a plate macro ends the loop with the
    // null-reference error, the walls before it keep their changes.
    INT_PTR DoModal() override;
    // What OK does to the walls.
    void StoreWalls();

    CPropertyHolzmacro& GetPage() { return m_Holzmacro; }

private:
    static CPropertyHolzmacro::SWand SeiteVon(IKonstruktionsWand* pWand);
    static IKonstruktionsWand* Erste(const std::vector<IKonstruktionsWand*>& waende, bool bInnen);

    std::vector<IKonstruktionsWand*> m_Waende;
    CPropertyHolzmacro::SWand m_Aussen;
    CPropertyHolzmacro::SWand m_Innen;
    CPropertyHolzmacro m_Holzmacro;
};
