// The roof build-up input of the layer edit sheet: roof planes get a named roof build-up of the
// material database, and the layers of its first set turn into layered roof bodies (the tile layer
// for the batten layer, a plain body for every other layer above the carrier plane), which the
// sheet observes; or the build-up of some planes is removed again. The dialog that asks for the
// build-up's name and its levels' cut kind is CDialog_Dachschichten.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TraegerArray.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/target/DialogTarget.h"

class CLevelData;
class CSchichtEditBase;

// With a name, the planes (null: every roof plane of the building's carrier body) get the named
// build-up, its first set closed with the top layer, and the bodies of that set's layers above
// level 0 are made and bound, set to the layer's level (the template's cut kind) for the planes
// given or as every plane's default, and observed by the sheet (none: nobody). With an empty name,
// the listed planes lose their build-up; the tile layer goes only when no roof plane keeps a batten
// layer above level 0, and a body stays observed while a plane keeps a layer on it. The batten
// divisions are recomputed in either case. Whether the sheet now observes a body.
BOOL SetzeDachaufbau(CSchichtEditBase* pBlatt, const CString& name, CTraegerArray* pFlaechen,
                     const CLevelData* pVorlage);

// Opens the build-up dialog for the planes (null: all), its name and cut kind those of the tile
// layer (else the first layered body) at the first plane that has a record; nothing for an empty
// list.
void ZeigeDachaufbauDialog(CTraegerArray* pFlaechen);

// The build-up dialog's values: the build-up's name and the cut kind of its levels (0 plumb,
// 1 horizontal, 2 square to the plane). Made for one showing and kept by the store.
class CDialog_Dachschichten : public CDialogTarget
{
public:
    // Holds the planes (null: all roof planes); enters the store.
    explicit CDialog_Dachschichten(CTraegerArray* pFlaechen);

    void CreateValueMap() override;
    void RegisterWerte() override;
    // The name of the first plane's definition when planes are given, then the dialog; without a
    // material database the user is told that there is no build-up to choose, and nothing opens.
    void Zeige();
    // The build-up with the chosen cut kind at level 0 for the planes, through the active layer
    // edit sheet.
    int EndData(UINT nCBID, void* uData) override;

    String m_Name;
    Int m_Schnittart;

private:
    CRefPointer<CTraegerArray> m_pFlaechen;
};
