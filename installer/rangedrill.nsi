; The per-user installer of Rangedrill for Windows: the launcher BWTrainer.exe with its version
; files and the trainer in rangedrill\, installed without administrator rights into the user's
; local programs folder, with Start-menu shortcuts and an entry in the installed-apps list whose
; uninstaller removes the program and keeps the user's profile data (%USERPROFILE%\.Brasswick
; Rangedock). Installed again over itself it replaces the program in place.
;
;   makensis -DVERSION=3.1.1 -DSTAGE=<package folder> -DOUTFILE=<setup.exe> -DICON=<file.ico>
;            rangedrill.nsi
; <package folder> is the Windows build's cmake --install prefix. /S installs and uninstalls
; silently.

Unicode true
; 64-bit installer and uninstaller, like the programs they carry.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Rangedrill"
!define PUBLISHER "Brasswick"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rangedrill"
!define MENU_FOLDER "$SMPROGRAMS\Rangedrill"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Rangedrill"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ManifestDPIAware true
ManifestSupportedOS Win10
BrandingText "${PUBLISHER} ${PRODUCT} ${VERSION}"
Icon "${ICON}"
UninstallIcon "${ICON}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\BWTrainer.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start BW Trainer"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The program's files cannot be replaced while it runs: the user is asked to close it first.
!macro RefuseWhileRunning
  ${Do}
    FindWindow $0 "BWTrainerClass"
    FindWindow $1 "GLFW30" "Brasswick - Rangedrill v"
    ${If} $0 == 0
    ${AndIf} $1 == 0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "BW Trainer is currently running. Please close \
      the program before continuing with the installation, then run the installer again." \
      /SD IDCANCEL IDRETRY +2
    Abort
  ${Loop}
!macroend

Section "Rangedrill" SecProgram
  SetShellVarContext current
  !insertmacro RefuseWhileRunning
  ; An upgrade replaces the trainer's folder whole, so nothing of the older version stays behind;
  ; the user's data is not in it.
  RMDir /r "$INSTDIR\rangedrill"
  SetOutPath "$INSTDIR"
  File "${STAGE}\BWTrainer.exe"
  File "${STAGE}\p"
  File "${STAGE}\t"
  SetOutPath "$INSTDIR\rangedrill"
  File /r "${STAGE}\rangedrill\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The launcher's shortcut starts it in its folder, where its version files are.
  CreateDirectory "${MENU_FOLDER}"
  SetOutPath "$INSTDIR"
  CreateShortcut "${MENU_FOLDER}\BW Trainer.lnk" "$INSTDIR\BWTrainer.exe" "" \
    "$INSTDIR\BWTrainer.exe" 0
  SetOutPath "$INSTDIR\rangedrill"
  CreateShortcut "${MENU_FOLDER}\Rangedrill.lnk" "$INSTDIR\rangedrill\rangedrill.exe" "" \
    "$INSTDIR\rangedrill\rangedrill.exe" 0
  CreateShortcut "${MENU_FOLDER}\Uninstall Rangedrill.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\BWTrainer.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Removes the program, its shortcuts and its entry; the profile folder with the user's progress,
; settings and history is left as it is, and so is a settings file the user put beside the
; launcher.
Section "Uninstall"
  SetShellVarContext current
  !insertmacro RefuseWhileRunning
  Delete "${MENU_FOLDER}\BW Trainer.lnk"
  Delete "${MENU_FOLDER}\Rangedrill.lnk"
  Delete "${MENU_FOLDER}\Uninstall Rangedrill.lnk"
  RMDir "${MENU_FOLDER}"
  RMDir /r "$INSTDIR\rangedrill"
  Delete "$INSTDIR\BWTrainer.exe"
  Delete "$INSTDIR\p"
  Delete "$INSTDIR\t"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
