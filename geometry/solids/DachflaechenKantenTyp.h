// CDachflaechenKantenTyp: an edge of a ground plan's outline that knows the roof-plane definition
// of the house side it stands for. Made by the edge set or by copying it is valid at once; a
// default-made edge becomes valid only when a stored state word other than 0 is read. The
// definition is a model object: the model names its class, against which a stored one is checked.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/ObjKante.h"

class CDachflaechenKantenTyp : public CObjKante
{
    DECLARE_SERIAL(CDachflaechenKantenTyp)
public:
    // The state word of an edge made by the edge set or by copying.
    static constexpr WORD kNeu = 0x1000;

    CDachflaechenKantenTyp() = default;
    // An edge of the set between two points: new, value 1, without definition.
    CDachflaechenKantenTyp(const CPunktRef& a, const CPunktRef& b, int nArt);
    // A copy from this edge's start to its end in its running direction, never reversed, with the
    // same kind, definition and value.
    explicit CDachflaechenKantenTyp(const CDachflaechenKantenTyp& andere);

    CObjKante* CreateKopie() const override;
    BOOL IsValid() const override { return m_wZustand != 0 && CObjKante::IsValid(); }
    // The edge, version word 1, the value, the definition and the state word.
    void Serialize(CArchive& ar) override;

    // The class every stored definition must be of; until the model names it none is read.
    static void SetDefinitionsKlasse(const CRuntimeClass* pKlasse);
    CDataBaseObject* GetDefinition() const { return m_pDefinition; }
    void SetDefinition(CDataBaseObject* pDefinition) { m_pDefinition = pDefinition; }
    // Hands the definition to the other edge and answers it; throws the null-pointer text when
    // this edge has none.
    CDataBaseObject* UebertrageDefinition(CDachflaechenKantenTyp& andere);
    int GetWert() const { return m_nWert; }

private:
    WORD m_wZustand = 0;
    int m_nWert = 0;
    CRefPointer<CDataBaseObject> m_pDefinition;
};
DECLARE_RUNTIME_CLASS_OF(CDachflaechenKantenTyp)
