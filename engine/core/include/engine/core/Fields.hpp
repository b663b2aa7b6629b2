#pragma once
/// Authored fields: a class lists the fields that content may set, once, and that one list serves
/// loading from JSON, cloning and the inspector.
///
///     class Door : public engine::Component {
///     public:
///         static constexpr auto Fields() {
///             return std::make_tuple(engine::Field("_openAngle", &Door::_openAngle),
///                                    engine::Field("_hinge", &Door::_hinge));
///         }
///     private:
///         float _openAngle = 90.0f;
///         engine::Handle<engine::Transform> _hinge;
///     };
///
/// A derived class extends its base's list: `std::tuple_cat(Base::Fields(), std::make_tuple(...))`.
/// Field types understood by the loaders: bool, integers, float, double, std::string, glm vectors,
/// glm::quat (Euler degrees in content), engine::Color, enums with EnumNames, std::vector of any of
/// these, structs with their own Fields(), Handle<T> to objects or components of the same template,
/// and AssetRef<T> to other assets.

#include <tuple>
#include <type_traits>

namespace engine {

template <class Class, class Member>
struct FieldInfo {
    const char* name;
    Member Class::*member;
    using ClassType = Class;
    using MemberType = Member;
};

template <class Class, class Member>
constexpr FieldInfo<Class, Member> Field(const char* name, Member Class::*member) {
    return {name, member};
}

template <class T>
concept HasFields = requires {
    T::Fields();
};

/// Calls `visit(fieldInfo)` for each authored field of T, in declaration order.
template <class T, class Visitor>
void ForEachField(Visitor&& visit) {
    if constexpr (HasFields<T>) {
        std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
    }
}

}  // namespace engine
