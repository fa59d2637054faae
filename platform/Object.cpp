// Run-time class information: which class an object is, and what it derives from.
#include "Object.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const {
    for (const CRuntimeClass* c = GetRuntimeClass(); c; c = c->m_pBaseClass) {
        if (c == pClass) {
            return true;
        }
    }
    return false;
}
