#pragma once
// Layout groups for pages drawn with the debug GUI, opened and closed as scopes:
//
//     GUIExtensions::VerticalLayout box("Box");   // a framed vertical group
//     GUILayout::Label("Ads:");
//     { GUIExtensions::HorizontalLayout row;       // items side by side
//       if (GUILayout::Button("Show")) ...; }
//
// Groups nest. The controls of GUILayout place themselves by the innermost open group. Main thread,
// inside a debug-GUI frame.

#include <string_view>

namespace Corvane::Extensions {

struct GUIExtensions {
    class GroupLayout {
      public:
        virtual ~GroupLayout() = default;
        GroupLayout(const GroupLayout&) = delete;
        GroupLayout& operator=(const GroupLayout&) = delete;

      protected:
        GroupLayout() = default;
        virtual void Begin() = 0;
        virtual void Begin(std::string_view style) = 0;
        virtual void End() = 0;
    };

    class VerticalLayout final : public GroupLayout {
      public:
        VerticalLayout() { Begin(); }
        explicit VerticalLayout(std::string_view style) { Begin(style); }
        ~VerticalLayout() override { End(); }

      protected:
        void Begin() override;
        void Begin(std::string_view style) override;
        void End() override;
    };

    class HorizontalLayout final : public GroupLayout {
      public:
        HorizontalLayout() { Begin(); }
        explicit HorizontalLayout(std::string_view style) { Begin(style); }
        ~HorizontalLayout() override { End(); }

      protected:
        void Begin() override;
        void Begin(std::string_view style) override;
        void End() override;
    };
};

}  // namespace Corvane::Extensions
