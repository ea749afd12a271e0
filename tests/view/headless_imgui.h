#pragma once
// ImGui without a window: a context with a display size, a font set loaded from the machine's
// sans face (or the built-in font), and frames whose textures are "uploaded" by marking them
// ready. Nothing is rendered; tests and the frame benchmark inspect the draw data instead.

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/gui_resources.h"
#include "gui/theme.h"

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

// With RANGEDRILL_DRAW_LOG naming a file, every headless frame appends one line to it: the
// context's number in this process, the frame's number in that context and a hash of the frame's
// draw data. Two builds that draw the same frames write the same file, which shows a structural
// change of the views that changed no picture.
class DrawLog {
  public:
    void startContext() {
        ++contexts_;
        frames_ = 0;
    }
    void frameDrawn(const ImDrawData& data) {
        const char* path = std::getenv("RANGEDRILL_DRAW_LOG");
        if (path == nullptr) return;
        std::uint64_t h = 14695981039346656037ull;
        auto bytes = [&h](const void* p, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) {
                h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
            }
        };
        bytes(&data.DisplaySize, sizeof data.DisplaySize);
        for (const ImDrawList* list : data.CmdLists) {
            bytes(list->VtxBuffer.Data, static_cast<std::size_t>(list->VtxBuffer.size_in_bytes()));
            bytes(list->IdxBuffer.Data, static_cast<std::size_t>(list->IdxBuffer.size_in_bytes()));
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                const ImTextureID id =
                    cmd.TexRef._TexData != nullptr ? cmd.TexRef._TexData->TexID : cmd.TexRef._TexID;
                const unsigned counts[] = {cmd.VtxOffset, cmd.IdxOffset, cmd.ElemCount};
                bytes(&cmd.ClipRect, sizeof cmd.ClipRect);
                bytes(&id, sizeof id);
                bytes(counts, sizeof counts);
            }
        }
        if (std::FILE* f = std::fopen(path, "a")) {
            std::fprintf(f, "context %d frame %d %016llx\n", contexts_, ++frames_,
                         static_cast<unsigned long long>(h));
            std::fclose(f);
        }
    }

  private:
    int contexts_ = 0;
    int frames_ = 0;
};

inline DrawLog drawLog;

class Context {
  public:
    explicit Context(ImVec2 display = ImVec2(1920, 1080), bool largeLayout = false) {
        ctx_ = createBareContext(display);
        drawLog.startContext();
        rangedrill::theme::apply(ImGui::GetStyle());  // the trainer's paddings and spacings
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

    // A frame of dt seconds: the views' frame requests start afresh at the frame's time, as the
    // frame loop starts them (the simulated clock begins at 0 and runs by the frames' times).
    void newFrame(float dt = 1.0f / 60.0f) {
        ImGui::GetIO().DeltaTime = dt;
        frameTime += std::chrono::duration_cast<rangedrill::RedrawRequests::Clock::duration>(
            std::chrono::duration<float>(dt));
        gui.redraw.startFrame(frameTime);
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
        drawLog.frameDrawn(*ImGui::GetDrawData());
        return ImGui::GetDrawData();
    }

    // Fonts loaded as above, no textures, the layout given.
    rangedrill::GuiResources gui;
    rangedrill::RedrawRequests::Clock::time_point frameTime{};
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

// One triangle of a draw list in drawing order: corners (position, texture coordinates, colour)
// and the texture it samples (the font atlas for shapes and text alike).
struct DrawnTriangle {
    ImDrawVert v[3];
    ImTextureData* tex;
    ImVec2 min, max;  // bounding box
};

inline std::vector<DrawnTriangle> drawnTriangles(const ImDrawList& dl) {
    std::vector<DrawnTriangle> out;
    for (const ImDrawCmd& cmd : dl.CmdBuffer) {
        if (cmd.UserCallback != nullptr) continue;
        for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
            DrawnTriangle t{};
            for (int k = 0; k < 3; ++k) {
                t.v[k] = dl.VtxBuffer[static_cast<int>(cmd.VtxOffset) +
                                      dl.IdxBuffer[static_cast<int>(cmd.IdxOffset + i) + k]];
            }
            t.tex = cmd.TexRef._TexData;
            t.min = ImVec2(std::min({t.v[0].pos.x, t.v[1].pos.x, t.v[2].pos.x}),
                           std::min({t.v[0].pos.y, t.v[1].pos.y, t.v[2].pos.y}));
            t.max = ImVec2(std::max({t.v[0].pos.x, t.v[1].pos.x, t.v[2].pos.x}),
                           std::max({t.v[0].pos.y, t.v[1].pos.y, t.v[2].pos.y}));
            out.push_back(t);
        }
    }
    return out;
}

// The alpha (0..255) that a triangle lays on point p: its interpolated colour's alpha times the
// texture's alpha there (a glyph quad inks only where the glyph is); 0 outside the triangle.
inline float inkAt(const DrawnTriangle& t, ImVec2 p) {
    if (p.x < t.min.x || p.x > t.max.x || p.y < t.min.y || p.y > t.max.y) return 0.0f;
    const ImVec2 a = t.v[0].pos, b = t.v[1].pos, c = t.v[2].pos;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(area) < 1e-6f) return 0.0f;
    const float w1 = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / area;
    const float w2 = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / area;
    const float w0 = 1.0f - w1 - w2;
    if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) return 0.0f;
    const float w[3] = {w0, w1, w2};
    float alpha = 0.0f, u = 0.0f, v = 0.0f;
    for (int k = 0; k < 3; ++k) {
        alpha += w[k] * static_cast<float>(t.v[k].col >> IM_COL32_A_SHIFT & 0xFF);
        u += w[k] * t.v[k].uv.x;
        v += w[k] * t.v[k].uv.y;
    }
    if (t.tex != nullptr && t.tex->Pixels != nullptr) {
        const int x =
            std::clamp(static_cast<int>(u * static_cast<float>(t.tex->Width)), 0, t.tex->Width - 1);
        const int y = std::clamp(static_cast<int>(v * static_cast<float>(t.tex->Height)), 0,
                                 t.tex->Height - 1);
        const auto* px = static_cast<const unsigned char*>(t.tex->GetPixelsAt(x, y));
        alpha *= static_cast<float>(t.tex->BytesPerPixel == 4 ? px[3] : px[0]) / 255.0f;
    }
    return alpha;
}

// Bounding box of an exact colour over the active windows whose name contains `part` (child
// windows carry their parent's name in theirs); false when none has it.
inline bool windowColourBounds(const char* part, ImU32 col, ImVec2& mn, ImVec2& mx) {
    bool found = false;
    for (ImGuiWindow* w : GImGui->Windows) {
        if (std::string(w->Name).find(part) == std::string::npos || !w->Active) continue;
        found = colourBounds(*w->DrawList, col, mn, mx, found);
    }
    return found;
}

// Counts the vertices of a draw list whose colour equals col (exact RGBA).
inline int verticesWithColour(const ImDrawList* dl, ImU32 col) {
    int n = 0;
    for (const ImDrawVert& v : dl->VtxBuffer) n += v.col == col;
    return n;
}

}  // namespace headless
