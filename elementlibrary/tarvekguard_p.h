#ifndef TARVEKGUARD_P_H
#define TARVEKGUARD_P_H

// Public entries of one object that call one another: an allocation that
// fails anywhere inside them is answered once, by the outermost entry, which
// alone knows what its result and the object's consistent state are.
// Internal to the library: not installed.

#include "tarvekxmlreader_p.h"

#include <QDomElement>
#include <QDomNode>
#include <QScopedValueRollback>

namespace TarvekGuard {

// Runs `body` with TarvekXml::guardAllocation when no entry of the object
// runs yet (`running` false), bare inside one, so that the failure reaches
// the outermost entry. An entry written as a function-try-block catches
// std::bad_alloc itself and rethrows while `running` is true.
template <typename Body, typename OnFailure>
auto outermost(bool& running, Body body, OnFailure onFailure) -> decltype(body())
{
    if (running)
        return body();
    const QScopedValueRollback<bool> busy(running, true);
    return TarvekXml::guardAllocation(body, onFailure);
}

// The same for an entry whose failure result is its type's empty value:
// `recover` makes the object consistent again.
template <typename Body, typename Recover>
auto outermostRecovering(bool& running, Body body, Recover recover) -> decltype(body())
{
    return outermost(running, body, [&recover] {
        recover();
        return decltype(body())();
    });
}

// The children a call adds to a host's element, taken out again when the
// call cannot finish, so that the host's document holds all of it or none.
class AddedChildren
{
public:
    explicit AddedChildren(QDomElement parent)
        : m_parent(parent)
        , m_before(parent.lastChild())
    {
    }
    void removeAll()
    {
        for (QDomNode last = m_parent.lastChild(); !last.isNull() && last != m_before; last = m_parent.lastChild())
            m_parent.removeChild(last);
    }

private:
    QDomElement m_parent;
    QDomNode m_before;
};

} // namespace TarvekGuard

#endif // TARVEKGUARD_P_H
