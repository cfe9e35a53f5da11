VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "特殊的四位数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   1680
      Left            =   480
      TabIndex        =   0
      Top             =   480
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1080
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim n As Integer, a As Integer, b As Integer, s As ?
    Open App.Path & "\out4.txt" For Output As #1
    For n = 1000 To 9999
        a = ?
        b = ?
        s = CLng(a + b) * (a + b)
        If s = n Then
            List1.AddItem n
            Print #1, n
        End If
    Next n
    Close #1
End Sub
