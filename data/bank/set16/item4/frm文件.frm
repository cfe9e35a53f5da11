VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "勾股数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   480
      TabIndex        =   0
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1200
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
    Dim a As Integer, b As Integer, c As Integer
    Open App.Path & "\out4.txt" For Output As #1
    For a = 1 To 30
        For b = ? To 30
            For c = ? To 30
                If ? Then
                    List1.AddItem a & "," & b & "," & c
                    Print #1, a & "," & b & "," & c
                End If
            Next c
        Next b
    Next a
    Close #1
End Sub
