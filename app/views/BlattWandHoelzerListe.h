// The wall and floor timber list: the cutting list of a timber-frame building. Per group (a wall,
// a storey or the project, by the collect mode of the "Material list" settings) the members of
// every wall member kind with section, length and end-cut angles, then the wall plates; then per
// floor its joists, edge joists and tail beams and the storey's floor plates. The settings apply
// only to a timber-frame project of several layers; any other lists wall and floor timber wall by
// wall, without plates. The members are numbered (walls and storeys) and the list built when the
// sheet opens; rows and records are those of app/views/WandHoelzerListe.h.
#pragma once

#include "core/RefObjectArray.h"
#include "sheets/lists/BlattListenBase.h"

#include <initializer_list>
#include <utility>

class CBoden;
class CGeschoss;
class CKennungsObject;
class CWand;

class CBlattWandHoelzerListe : public CBlattListenBase
{
    DECLARE_DYNCREATE(CBlattWandHoelzerListe)
public:
    CBlattWandHoelzerListe();

    // The rows of the walls, then the floors, in place of what was there.
    void PrepareWandHoelzerListe();

protected:
    void ErzeugeListe() override;

private:
    struct SEinstellungen
    {
        int nModus = 0;
        bool bWandHolz = true;
        bool bWandPlatten = false;
        bool bDeckenHolz = true;
        bool bDeckenPlatten = false;
    };
    static SEinstellungen LiesEinstellungen();

    void ListeWaende(const SEinstellungen& einstellungen, const CRefObjectArray<CGeschoss>& geschosse);
    void ListeBoeden(const SEinstellungen& einstellungen, const CRefObjectArray<CGeschoss>& geschosse);
    // The wall member kinds and the wall plates of one group: a wall, a storey or neither (the
    // project).
    void ListeWandGruppe(const SEinstellungen& einstellungen, const CString& titel, const CWand* pWand,
                         const CGeschoss* pGeschoss);
    // The kinds' members of the element or storey (all without either) under the title.
    void ListeArten(std::initializer_list<std::pair<UINT, UINT>> arten, CString titel,
                    const CKennungsObject* pElement, const CGeschoss* pGeschoss);
    void ListeBodenPlatten(const CGeschoss* pGeschoss);

    // Equal items are summed into one row with a count: the collect mode is not "Don't".
    BOOL m_bZusammenfassen = FALSE;
};
