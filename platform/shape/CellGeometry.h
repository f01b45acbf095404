#pragma once

#include <foundation/VEKDictionary.h>
#include <topology/VEKCell.h>
#include <topology/VEKLine.h>
#include <topology/VEKPlane.h>
#include <topology/VEKPoint.h>

// The geometric interfaces of an object that stands for one cell. The base says when the object answers them, and
// finds the cell; whoever holds an interface longer than the cell lasts gets the platform's error.

template <class Base>
class CellAsPoint : public Base
{
public:
    VEKMathPoint GetMathPoint() const override { return VEKVertex_var(this->FindCell())->GetPosition(); }
};

template <class Base>
class CellAsLine : public Base
{
public:
    VEKMathLine GetMathLine() const override
    {
        const VEKEdge_var edge = this->FindCell();
        return VEKMathLine(edge->GetStart(), edge->GetEnd() - edge->GetStart());
    }
};

template <class Base>
class CellAsPlane : public Base
{
public:
    VEKMathPlane GetMathPlane() const override
    {
        const VEKFace_var face = this->FindCell();
        return VEKMathPlane(face->GetPosition(), face->GetNormal());
    }
};

/// VEKExtend for each extension and each type.
template <class... Extensions>
bool ExtendAll(std::initializer_list<const char*> types)
{
    for (const char* type : types)
        (VEKExtend<Extensions>(type), ...);
    return true;
}
