#pragma once
// ImGui without a window: a context with a display size, a font set loaded from the machine's
// sans face (or the built-in font), and frames whose textures are "uploaded" by marking them
// ready. Nothing is rendered; tests and the frame benchmark inspect the draw data instead.

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "gui/gui_resources.h"

namespace headless {

inline std::string firstExisting(std::initializer_list<const char*> paths) {
    for (const char* p : paths) {
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

// Bounding box (mn, mx) of the vertices of an exact colour in a draw list; false when none.
inline bool colourBounds(const ImDrawList& list, ImU32 col, ImVec2& mn, ImVec2& mx,
                         bool found = false) {
    for (const ImDrawVert& v : list.VtxBuffer) {
        if (v.col != col) continue;
        if (!found) {
            mn = mx = v.pos;
            found = true;
        }
        mn = ImVec2(std::min(mn.x, v.pos.x), std::min(mn.y, v.pos.y));
        mx = ImVec2(std::max(mx.x, v.pos.x), std::max(mx.y, v.pos.y));
    }
    return found;
}

// A current GUI context with a display size and no files (no imgui.ini, no log file), whose
// textures the caller marks ready; no fonts loaded. Destroy it with ImGui::DestroyContext.
inline ImGuiContext* createBareContext(ImVec2 display) {
    IMGUI_CHECKVERSION();
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = display;
    io.DeltaTime = 1.0f / 60.0f;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasTextures;
    return ctx;
}

class Context {
  public:
    explicit Context(ImVec2 display = ImVec2(1920, 1080), bool largeLayout = false) {
        ctx_ = createBareContext(display);
        ImGuiIO& io = ImGui::GetIO();
        gui.largeLayout = largeLayout;
        fonts.load(*io.Fonts,
                   firstExisting({"/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}),
                   firstExisting({"/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}),
                   largeLayout);
    }
    ~Context() { ImGui::DestroyContext(ctx_); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void setMouse(ImVec2 pos, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.AddMousePosEvent(pos.x, pos.y);
        io.AddMouseButtonEvent(0, down);
    }

    void newFrame(float dt = 1.0f / 60.0f) {
        ImGui::GetIO().DeltaTime = dt;
        ImGui::NewFrame();
    }

    // Ends the frame, builds the draw data and acknowledges every texture request.
    ImDrawData* endFrame() {
        ImGui::Render();
        for (ImTextureData* tex : ImGui::GetPlatformIO().Textures) {
            if (tex->Status == ImTextureStatus_WantCreate ||
                tex->Status == ImTextureStatus_WantUpdates) {
                tex->SetTexID(static_cast<ImTextureID>(1));
                tex->SetStatus(ImTextureStatus_OK);
            } else if (tex->Status == ImTextureStatus_WantDestroy) {
                tex->SetTexID(ImTextureID_Invalid);
                tex->SetStatus(ImTextureStatus_Destroyed);
            }
        }
        return ImGui::GetDrawData();
    }

    // Fonts loaded as above, no textures, the layout given.
    rangedrill::GuiResources gui;
    rangedrill::FontSet& fonts = gui.fonts;

  private:
    ImGuiContext* ctx_ = nullptr;
};

// A full-screen window without decoration, for drawing a view into.
inline void beginCanvas(const char* name = "##canvas") {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground);
    ImGui::PopStyleVar();
}

inline void endCanvas() {
    ImGui::End();
}

// Counts the vertices of a draw list whose colour equals col (exact RGBA).
inline int verticesWithColour(const ImDrawList* dl, ImU32 col) {
    int n = 0;
    for (const ImDrawVert& v : dl->VtxBuffer) n += v.col == col;
    return n;
}

}  // namespace headless
