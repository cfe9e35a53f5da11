VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "倒读"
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
      Caption         =   "倒序"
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
    Dim p As Variant, s As String, t As String, i As Integer, j As Integer
    p = Array("春眠不觉晓", "处处闻啼鸟", "夜来风雨声", "花落知多少")
    Open App.Path & "\out4.txt" For Output As #1
    For i = 0 To 3
        s = p(i)
        t = ""
        For j = ? To 1 Step -1
            t = ?
        Next j
        List1.AddItem t
        Print #1, t
    Next i
    Close #1
End Sub
