// The part that every object filed in a point or edge grid carries: the grid word, a category mask
// that the grid queries filter on, and the way back from the part to the point or edge it stands
// for. Points and edges carry it themselves; graphic objects that show a point or an edge carry it
// beside their other bases and answer the point or edge they show.
#pragma once

#include "platform/base/Types.h"

class CKante;
class CPunkt;

class CGitterObj
{
public:
    // Deleting through the part reaches the whole object.
    virtual ~CGitterObj() = default;

    WORD GetGitterWort() const { return m_nGitterWort; }
    void SetGitterWort(WORD nWort) { m_nGitterWort = nWort; }

protected:
    CGitterObj() = default;
    CGitterObj(const CGitterObj&) = default;
    CGitterObj& operator=(const CGitterObj&) = default;

private:
    WORD m_nGitterWort = 0;
};

class CPunktGitterObj : public CGitterObj
{
public:
    // The point the part stands for, or null.
    virtual CPunkt* GetMathSet() = 0;
};

class CKantenGitterObj : public CGitterObj
{
public:
    // The edge the part stands for, or null.
    virtual CKante* GetMathSet() = 0;
};
